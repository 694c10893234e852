#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

using game::JsonNode;
using Kind = JsonNode::Kind;

namespace {

JsonNode Doc(const char* text) {
  JsonNode n = JsonNode::Parse(text);
  EXPECT_FALSE(n.IsNone()) << text;
  return n;
}

TEST(JsonNodeTest, AbsentNullAndNoneAreTold) {
  JsonNode doc = Doc(R"({"n":null,"s":"abc","a":[1,2]})");
  struct Case {
    JsonNode node;
    Kind kind;
  };
  const Case cases[] = {
      {doc["missing"], Kind::Absent}, {doc["missing"]["deeper"], Kind::Absent},
      {doc["a"]["name"], Kind::Absent}, {doc["a"][2], Kind::Absent},
      {doc["a"][-1], Kind::Absent},     {doc[9], Kind::Absent},
      {doc["n"], Kind::Null},           {doc["s"]["x"], Kind::None},
      {doc["s"][0], Kind::None},        {doc["n"]["x"], Kind::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.node.kind(), c.kind);
    EXPECT_TRUE(c.node.IsNull());
    EXPECT_FALSE(c.node);
    EXPECT_EQ(c.node.Count(), 0);
    EXPECT_EQ(c.node.AsInt(), 0);
    EXPECT_FALSE(c.node.AsBool());
  }
  // The text value of an absent member is empty; the plain text conversion gives nothing.
  EXPECT_EQ(doc["missing"].Value(), "");
  EXPECT_EQ(doc["missing"].AsText(), std::nullopt);
  EXPECT_EQ(doc["n"].AsText(), std::optional<std::string>("null"));
  EXPECT_EQ(doc["s"].AsText(), std::optional<std::string>("abc"));
}

TEST(JsonNodeTest, NumbersFromNumbersAndNumericText) {
  JsonNode doc = Doc(R"({"i":12,"f":12.7,"t":"12","x":"abc","w":" 7 ","e":"1e2","neg":"-3.9","b":true,"z":""})");
  const std::pair<const char*, int> ints[] = {{"i", 12}, {"f", 12}, {"t", 12}, {"x", 0}, {"w", 7},
                                              {"e", 100}, {"neg", -3}, {"b", 0}, {"z", 0}};
  for (auto [key, expected] : ints) EXPECT_EQ(doc[key].AsInt(), expected) << key;
  EXPECT_FLOAT_EQ(doc["f"].AsFloat(), 12.7f);
  EXPECT_FLOAT_EQ(doc["neg"].AsFloat(), -3.9f);
  EXPECT_EQ(doc["x"].AsFloat(), 0.0f);
}

TEST(JsonNodeTest, BooleansFromTextAndValues) {
  JsonNode doc = Doc(R"({"T":"True","f":"false","U":"TRUE","F":"FaLsE","y":"yes","e":"","z":"0",
                        "b":true,"c":false,"n0":0})");
  const std::pair<const char*, bool> cases[] = {{"T", true},  {"f", false}, {"U", true},  {"F", false},
                                                {"y", true},  {"e", false}, {"z", true},  {"b", true},
                                                {"c", false}, {"n0", true}, {"none", false}};
  for (auto [key, expected] : cases) EXPECT_EQ(doc[key].AsBool(), expected) << key;
  EXPECT_EQ(doc["b"].Value(), "True");
  EXPECT_EQ(doc["c"].Value(), "False");
}

TEST(JsonNodeTest, ObjectsKeepInsertionOrderAndReplaceInPlace) {
  JsonNode doc = JsonNode::Object();
  doc.Set("b", 1);
  doc.Set("a", "x");
  doc.Set("c", true);
  doc.Add("b", 2.5);  // adding an existing member replaces it
  EXPECT_EQ(doc.Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(doc.ToString(), R"({"b":2.5,"a":"x","c":true})");
  EXPECT_EQ(doc[1].Value(), "x");
  EXPECT_EQ(doc.KeyAt(2), "c");

  EXPECT_EQ(doc.Remove("a").Value(), "x");
  EXPECT_TRUE(doc.Remove("a").IsNone());
  EXPECT_EQ(doc.RemoveAt(0).AsFloat(), 2.5f);
  EXPECT_EQ(doc.ToString(), R"({"c":true})");
}

TEST(JsonNodeTest, HandlesShareTheirDocumentAndSurviveGrowth) {
  JsonNode doc = Doc(R"({"General":{"Tea":"1"}})");
  JsonNode general = doc["General"];
  JsonNode tea = general["Tea"];
  // Enough new members to move the storage of both objects.
  for (int i = 0; i < 100; ++i) {
    doc.Set("k" + std::to_string(i), i);
    general.Set("g" + std::to_string(i), i);
  }
  EXPECT_EQ(tea.Value(), "1");
  tea.Assign("2");
  EXPECT_EQ(doc["General"]["Tea"].Value(), "2");
  EXPECT_EQ(doc["General"].KeyAt(0), "Tea");

  // Writing through an absent member makes the objects on its way.
  doc["Book"]["Tea"].Add(3);
  EXPECT_EQ(doc["Book"].ToString(), R"({"Tea":[3]})");
  // A copy is a document of its own.
  JsonNode copy = doc["Book"].Clone();
  copy.Set("Doll", JsonNode::Array());
  EXPECT_FALSE(doc["Book"].HasKey("Doll"));
}

TEST(JsonNodeTest, CompactOutputAndFloatsThatRoundTrip) {
  JsonNode doc = JsonNode::Object();
  doc.Set("f", 0.1f);
  doc.Set("third", 1.0 / 3.0);
  doc.Set("big", int64_t{1} << 40);
  doc.Set("text", "say \"hi\"\n");
  doc.Set("kor", "차");
  doc.Set("list", JsonNode::Array());
  doc["list"].Add(JsonNode::Null());
  const std::string text = doc.ToString();
  EXPECT_EQ(text.find(' '), text.find("say ") + 3);  // the only space is inside the text
  JsonNode back = JsonNode::Parse(text);
  EXPECT_EQ(back.ToString(), text);
  EXPECT_EQ(back["f"].AsFloat(), 0.1f);
  EXPECT_EQ(back["f"].Value(), "0.1");
  EXPECT_EQ(back["third"].AsDouble(), 1.0 / 3.0);
  EXPECT_EQ(back["big"].AsLong(), int64_t{1} << 40);
  EXPECT_EQ(back["text"].Value(), "say \"hi\"\n");
  EXPECT_EQ(back["kor"].Value(), "차");
  EXPECT_EQ(back["list"][0].kind(), Kind::Null);
}

TEST(JsonNodeTest, ParseFailuresAndBlankText) {
  EXPECT_TRUE(JsonNode::Parse("{\"a\":").IsNone());
  EXPECT_TRUE(JsonNode::Parse("not json").IsNone());
  // An empty file reads as a text value, not as a failure.
  EXPECT_EQ(JsonNode::Parse("").kind(), Kind::String);
  EXPECT_EQ(JsonNode::Parse(" \n").Value(), "");
}

}  // namespace
