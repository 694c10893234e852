/*
 * Turns one recipe line into an ArtLayer, and a colour into hex text. A line is split at
 * whitespace: the first word picks the kind, the second says what to draw, and the rest are
 * options in free order, where a repeated one replaces the earlier. The first bad word ends the
 * parse with an empty result and its reason in error, which stays untouched on success.
 */
#include "app/teashop-art/ArtLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace art {

namespace {

// The whole string must be one finite number: "0.5x", "nan" and an empty string all fail. Even
// then out may have been overwritten.
bool ParseNumber(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string HexOf(const Rgba& c) {
  // Clamping holds a channel to two digits, so the text and its closing zero just fill the 8
  // bytes. 0.5 gives 127.5, rounded to 128, written "80".
  auto byte = [](float x) { return static_cast<int>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

std::optional<ArtLayer> ArtLayer::Parse(std::string_view line, std::string& error) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() < 2) {
    error = "expected a kind (part, glyph, text) and what it draws in '" + std::string(line) + "'";
    return std::nullopt;
  }
  ArtLayer layer;
  if (words[0] == "part") {
    layer.kind = Kind::Part;
  } else if (words[0] == "glyph") {
    layer.kind = Kind::Glyph;
  } else if (words[0] == "text") {
    layer.kind = Kind::Text;
    layer.size = 0.3;
  } else {
    error = "unknown layer kind '" + words[0] + "'";
    return std::nullopt;
  }
  layer.what = words[1];
  // Texts spell a space as "_", so a recipe line stays split at spaces.
  if (layer.kind == Kind::Text) std::replace(layer.what.begin(), layer.what.end(), '_', ' ');
  for (size_t k = 2; k < words.size(); ++k) {
    const std::string& w = words[k];
    if (w.front() == '#') {
      layer.tint = Rgba::FromHex(w);
      if (!layer.tint) {
        error = "bad colour '" + w + "'";
        return std::nullopt;
      }
    } else if (w == "@full") {
      layer.full = true;
    } else if (w.front() == '@') {
      std::vector<double> v;
      std::stringstream parts(w.substr(1));
      for (std::string p; std::getline(parts, p, ',');) {
        double d = 0;
        if (!ParseNumber(p, d)) {
          error = "bad place '" + w + "' (expected @x,y,size)";
          return std::nullopt;
        }
        v.push_back(d);
      }
      if (v.size() != 3 || v[2] <= 0.0) {
        error = "bad place '" + w + "' (expected @x,y,size)";
        return std::nullopt;
      }
      layer.cx = v[0];
      layer.cy = v[1];
      layer.size = v[2];
    } else if (w.rfind("r=", 0) == 0 && ParseNumber(w.substr(2), layer.degrees)) {
    } else if (w.rfind("o=", 0) == 0 && ParseNumber(w.substr(2), layer.opacity)) {
      layer.opacity = std::clamp(layer.opacity, 0.0, 1.0);
    } else if (w == "flip") {
      layer.flip = true;
    } else {
      // A bad number after "r=" or "o=" ends here too, since those branches are taken only when
      // the number parses.
      error = "unknown option '" + w + "'";
      return std::nullopt;
    }
  }
  return layer;
}

}  // namespace art
