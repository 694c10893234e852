#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

using game::JsonNode;
using Kind = JsonNode::Kind;

namespace {

// The insertion-ordered document the game's files were written with before objects were hashed:
// whatever the node writes must match it byte for byte.
using Reference = nlohmann::ordered_json;

std::string Compact(const Reference& r) { return r.dump(-1, ' ', false, Reference::error_handler_t::replace); }
std::string Pretty(const Reference& r) { return r.dump(2, ' ', false, Reference::error_handler_t::replace); }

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

// A member's text read in place answers as the member's own handle does, on every kind of holder.
TEST(JsonNodeTest, AMemberValueReadInPlaceIsTheMembersValue) {
  JsonNode doc = Doc(R"({"row":{"s":"abc","i":-12,"u":18446744073709551615,"f":0.1,"b":false,"n":null,)"
                     R"("o":{"x":1},"a":[1]},"list":[{"s":"in a list"}],"text":"t"})");
  const JsonNode row = doc["row"];
  const JsonNode holders[] = {row, doc["list"], doc["list"][0], doc["text"], doc["missing"], JsonNode(), doc};
  for (const JsonNode& holder : holders) {
    for (const char* key : {"s", "i", "u", "f", "b", "n", "o", "a", "missing", ""}) {
      EXPECT_EQ(holder.MemberValue(key), holder[key].Value()) << holder.ToString() << " " << key;
    }
  }
  EXPECT_EQ(row.MemberValue("u"), "18446744073709551615");
  // Read after a change, it sees the change.
  JsonNode copy = row;
  copy.Set("s", "changed");
  EXPECT_EQ(row.MemberValue("s"), "changed");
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

TEST(JsonNodeTest, ShippedDocumentsWriteTheSameBytesAsBefore) {
  namespace fs = std::filesystem;
  const fs::path content = fs::path(TEASHOP_SOURCE_DIR) / "content";
  std::vector<fs::path> files = {content / "Json" / "SaveData.json"};
  for (const auto& e : fs::directory_iterator(content / "tables")) {
    if (e.path().extension() == ".json") files.push_back(e.path());
  }
  ASSERT_GT(files.size(), 1u);
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Reference ref = Reference::parse(text);
    const JsonNode node = JsonNode::Parse(text);
    EXPECT_EQ(node.ToString(), Compact(ref)) << file;
    EXPECT_EQ(node.ToPrettyString(), Pretty(ref)) << file;
  }
  // A name given twice keeps its first place and its last value.
  const char* twice = R"({"a":1,"b":{"x":1,"y":2,"x":3},"a":4})";
  EXPECT_EQ(JsonNode::Parse(twice).ToString(), Compact(Reference::parse(twice)));
}

TEST(JsonNodeTest, TextsAndNumbersWriteAsTheReferenceWritesThem) {
  // Escapes, every control character, UTF-8 of each length, and text that is not UTF-8 at all
  // (a stray continuation, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  const std::vector<std::string> texts = {
      "", "plain", "say \"hi\"", "back\\slash/", controls, "\x7F", "caf\xC3\xA9", "\xEC\xB0\xA8",
      "\xF0\x9F\x8D\xB5 tea", "\x80", "cut \xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
      "\xF5\x80\x80\x80", "ok \xC3\xA9 then \xFF and \"more\"\n",
      "a long plain run\tthen a tab, a \"quote\" and caf\xC3\xA9 well past the first eight\\",
  };
  JsonNode node = JsonNode::Object();
  Reference ref = Reference::object();
  for (size_t i = 0; i < texts.size(); ++i) {
    node.Set("v" + std::to_string(i), texts[i]);
    ref["v" + std::to_string(i)] = texts[i];
    node.Set(texts[i] + "#" + std::to_string(i), static_cast<int>(i));  // as a member name too
    ref[texts[i] + "#" + std::to_string(i)] = static_cast<int>(i);
  }
  const Reference numbers = Reference::parse(
      R"([0,-1,9223372036854775807,-9223372036854775808,18446744073709551615,0.5,-0.0,1e300,1.0,12345678.9])");
  node.Set("numbers", JsonNode::Parse(numbers.dump()));
  ref["numbers"] = numbers;
  node.Set("nested", Doc(R"({"a":[],"b":{},"c":[{"d":null,"e":false,"f":true}]})"));
  ref["nested"] = Reference::parse(R"({"a":[],"b":{},"c":[{"d":null,"e":false,"f":true}]})");
  EXPECT_EQ(node.ToString(), Compact(ref));
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string key = "v" + std::to_string(i);
    EXPECT_EQ(node[key].ToString(), Compact(ref[key])) << i;
  }
}

TEST(JsonNodeTest, MemberOrderAfterRemovingAndAddingAgainIsAsBefore) {
  // Many members, so a lookup by hash and a position in the order can disagree if either is wrong.
  JsonNode node = JsonNode::Object();
  Reference ref = Reference::object();
  for (int i = 0; i < 60; ++i) {
    const std::string key = "k" + std::to_string((i * 37) % 60);
    node.Set(key, i);
    ref[key] = i;
  }
  enum class Op { Set, Remove, RemoveAt };
  struct Step {
    Op op;
    std::string key;  // Set, Remove
    int value;        // Set: the value; RemoveAt: the position
  };
  const Step steps[] = {
      {Op::Remove, "k30", 0},  {Op::Set, "k30", 1},     {Op::Set, "k0", 2},      {Op::RemoveAt, "", 0},
      {Op::RemoveAt, "", 57},  {Op::Remove, "k59", 0},  {Op::Set, "new", 3},     {Op::Remove, "k1", 0},
      {Op::Remove, "k2", 0},   {Op::Set, "k2", 4},      {Op::Set, "k1", 5},      {Op::RemoveAt, "", 20},
      {Op::Set, "k30", 6},     {Op::Remove, "absent", 0}, {Op::RemoveAt, "", 99},
  };
  for (const Step& s : steps) {
    switch (s.op) {
      case Op::Set:
        node.Set(s.key, s.value);
        ref[s.key] = s.value;
        break;
      case Op::Remove:
        node.Remove(s.key);
        ref.erase(s.key);
        break;
      case Op::RemoveAt:
        node.RemoveAt(s.value);
        if (static_cast<size_t>(s.value) < ref.size()) ref.erase(std::next(ref.begin(), s.value));
        break;
    }
    ASSERT_EQ(node.ToString(), Compact(ref)) << s.key << " " << s.value;
    // Lookups by name still find every member after the order moved.
    for (auto it = ref.begin(); it != ref.end(); ++it) {
      ASSERT_EQ(node[it.key()].AsInt(), it.value().get<int>()) << it.key();
    }
  }
  EXPECT_EQ(node.Count(), static_cast<int>(ref.size()));
  EXPECT_EQ(node.KeyAt(node.Count() - 1), "k1");  // setting k30 again kept its place
}

TEST(JsonNodeTest, ParseFailuresAndBlankText) {
  EXPECT_TRUE(JsonNode::Parse("{\"a\":").IsNone());
  EXPECT_TRUE(JsonNode::Parse("not json").IsNone());
  // An empty file reads as a text value, not as a failure.
  EXPECT_EQ(JsonNode::Parse("").kind(), Kind::String);
  EXPECT_EQ(JsonNode::Parse(" \n").Value(), "");
}

std::string Nested(int depth, char open, char close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"a\":") : std::string(1, open);
  text += "1";
  text.append(static_cast<size_t>(depth), close);
  return text;
}

TEST(JsonNodeTest, NestingPastTheBoundIsRefusedWithTheReason) {
  struct Case {
    int depth;
    char open, close;
    bool reads;
  };
  const int bound = JsonNode::kMaxDepth;
  const Case cases[] = {
      {bound, '[', ']', true},  {bound + 1, '[', ']', false}, {bound, '{', '}', true},
      {bound + 1, '{', '}', false}, {50000, '[', ']', false},   {50000, '{', '}', false},
  };
  for (const Case& c : cases) {
    const std::string text = Nested(c.depth, c.open, c.close);
    std::string why;
    const JsonNode strict = JsonNode::ParseStrict(text, why);
    EXPECT_EQ(!strict.IsNone(), c.reads) << c.depth << c.open;
    EXPECT_EQ(!JsonNode::Parse(text).IsNone(), c.reads) << c.depth << c.open;
    if (c.reads) {
      // What reads at the bound writes back whole.
      EXPECT_EQ(strict.ToString(), text);
      EXPECT_TRUE(why.empty());
    } else {
      EXPECT_NE(why.find(std::to_string(bound)), std::string::npos) << why;
    }
  }
  // Depth is counted down again on the way out: many shallow siblings are no deeper than one.
  std::string wide = "[";
  for (int i = 0; i < 2000; ++i) wide += (i ? "," : "") + Nested(10, '[', ']');
  EXPECT_EQ(JsonNode::Parse(wide + "]").Count(), 2000);
  // A syntax error keeps the reader's own reason.
  std::string why;
  EXPECT_TRUE(JsonNode::ParseStrict("[1,", why).IsNone());
  EXPECT_NE(why.find("parse error"), std::string::npos) << why;
}

}  // namespace
