// One text placed on a how-to picture (JsonHowtoTextPos_<language>.json).
#pragma once
#include <string>

namespace game {

// A forward declaration is enough because FromRow only takes a reference; the source file includes
// the full type.
class JsonNode;

// Each field is a string, so a default-built record is simply empty text throughout.
struct HowToData {
  std::string code;
  std::string image;
  std::string textcode;
  // Positions and font size stay text: a cell read as "12.5" is held as those four characters, and
  // whoever needs a number must convert it.
  std::string posx;
  std::string posy;
  std::string fontsize;
  std::string a;
  std::string alignmentw;
  std::string alignmenth;
  std::string materialpreset;

  // The record of one table row, each cell read by its column's name.
  static HowToData FromRow(const JsonNode& row);

  // The accessors come in pairs: the non-const one returns a reference to the field itself, so
  // assigning through it changes this record, and the reference must not outlive it.
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Image() { return image; }
  const std::string& Image() const { return image; }
  std::string& Textcode() { return textcode; }
  const std::string& Textcode() const { return textcode; }
  std::string& Posx() { return posx; }
  const std::string& Posx() const { return posx; }
  std::string& Posy() { return posy; }
  const std::string& Posy() const { return posy; }
  std::string& Fontsize() { return fontsize; }
  const std::string& Fontsize() const { return fontsize; }
  std::string& A() { return a; }
  const std::string& A() const { return a; }
  std::string& Alignmentw() { return alignmentw; }
  const std::string& Alignmentw() const { return alignmentw; }
  std::string& Alignmenth() { return alignmenth; }
  const std::string& Alignmenth() const { return alignmenth; }
  std::string& Materialpreset() { return materialpreset; }
  const std::string& Materialpreset() const { return materialpreset; }
};

}  // namespace game
