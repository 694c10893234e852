// One frame of an illustrated cut-scene (JsonWebtoonStory_/JsonHanaStory_<language>.json).
#pragma once
#include <string>

namespace game {

// Carries one cut-scene frame as plain strings: its code, a condition cell, an image cell and four
// script texts, the latter in three parallel sets of fields. FromRow fills the Kor set alone, and
// the accessors expose the same public members by reference.
class JsonNode;

struct webtoonData {
  std::string code;
  // Kept as raw text: FromRow neither parses nor checks it, so its meaning is up to the reader.
  std::string need;
  std::string image;
  // The language is part of the table's file name, yet FromRow asks for the columns Script1Kor to
  // Script4Kor whichever table the row comes from.
  std::string script1kor;
  std::string script2kor;
  std::string script3kor;
  std::string script4kor;
  // Neither this set nor the jp one is touched by FromRow, so these eight strings are empty in a
  // fresh record.
  std::string script1eng;
  std::string script2eng;
  std::string script3eng;
  std::string script4eng;
  std::string script1jp;
  std::string script2jp;
  std::string script3jp;
  std::string script4jp;
  std::string note;
  // Unlike note, not filled by FromRow.
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static webtoonData FromRow(const JsonNode& row);

  // The non-const form allows writing into the record, the const form only reading; both
  // references end with the record.
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Need() { return need; }
  const std::string& Need() const { return need; }
  std::string& Image() { return image; }
  const std::string& Image() const { return image; }
  std::string& Script1kor() { return script1kor; }
  const std::string& Script1kor() const { return script1kor; }
  std::string& Script2kor() { return script2kor; }
  const std::string& Script2kor() const { return script2kor; }
  std::string& Script3kor() { return script3kor; }
  const std::string& Script3kor() const { return script3kor; }
  std::string& Script4kor() { return script4kor; }
  const std::string& Script4kor() const { return script4kor; }
  std::string& Script1eng() { return script1eng; }
  const std::string& Script1eng() const { return script1eng; }
  std::string& Script2eng() { return script2eng; }
  const std::string& Script2eng() const { return script2eng; }
  std::string& Script3eng() { return script3eng; }
  const std::string& Script3eng() const { return script3eng; }
  std::string& Script4eng() { return script4eng; }
  const std::string& Script4eng() const { return script4eng; }
  std::string& Script1jp() { return script1jp; }
  const std::string& Script1jp() const { return script1jp; }
  std::string& Script2jp() { return script2jp; }
  const std::string& Script2jp() const { return script2jp; }
  std::string& Script3jp() { return script3jp; }
  const std::string& Script3jp() const { return script3jp; }
  std::string& Script4jp() { return script4jp; }
  const std::string& Script4jp() const { return script4jp; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
