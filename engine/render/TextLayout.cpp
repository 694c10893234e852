#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// A stretch of text with one look, markup removed.
struct Span {
  std::string text;
  int size;
  bool bold;
  Color color;
};

struct NamedColor {
  const char* name;
  uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},  {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},  {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},  {"gray", 0x808080},    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},     {"silver", 0xc0c0c0},
    {"teal", 0x008080},  {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<Color> ParseColorValue(std::string_view value) {
  value = Unquote(value);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() == 3 || hex.size() == 4) {  // #RGB and #RGBA shorthands
      std::string wide = "#";
      for (char c : hex) wide += std::string(2, c);
      return Color::FromHex(wide);
    }
    if (hex.size() == 6 || hex.size() == 8) return Color::FromHex(value);
    return std::nullopt;
  }
  std::string name = Lower(value);
  for (const auto& nc : kNamedColors) {
    if (name == nc.name) {
      return Color(((nc.rgb >> 16) & 0xff) / 255.0f, ((nc.rgb >> 8) & 0xff) / 255.0f, (nc.rgb & 0xff) / 255.0f, 1.0f);
    }
  }
  return std::nullopt;
}

std::optional<int> ParseSizeValue(std::string_view value) {
  value = Unquote(value);
  float f = 0;
  auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), f);
  if (ec != std::errc() || p != value.data() + value.size() || f <= 0) return std::nullopt;
  return static_cast<int>(std::lround(f));
}

// Splits rich text into spans. Tags that are not understood, or close nothing, stay as text.
std::vector<Span> Parse(std::string_view text, const TextStyle& style) {
  std::vector<Span> spans;
  std::vector<Color> colors{style.color};
  std::vector<int> sizes{style.fontSize};
  int boldDepth = 0;
  int italicDepth = 0;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    spans.push_back({std::move(current), sizes.back(), style.bold || boldDepth > 0, colors.back()});
    current.clear();
  };
  if (!style.richText) {
    current.assign(text);
    flush();
    return spans;
  }
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag.front() == '/') {
          std::string name = Lower(tag.substr(1));
          if (name == "color" && colors.size() > 1) { flush(); colors.pop_back(); handled = true; }
          else if (name == "size" && sizes.size() > 1) { flush(); sizes.pop_back(); handled = true; }
          else if (name == "b" && boldDepth > 0) { flush(); --boldDepth; handled = true; }
          else if (name == "i" && italicDepth > 0) { flush(); --italicDepth; handled = true; }
        } else {
          size_t eq = tag.find('=');
          std::string name = Lower(tag.substr(0, eq));
          std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
          if (name == "b" && eq == std::string_view::npos) { flush(); ++boldDepth; handled = true; }
          else if (name == "i" && eq == std::string_view::npos) { flush(); ++italicDepth; handled = true; }
          else if (name == "color" && eq != std::string_view::npos) {
            if (auto c = ParseColorValue(value)) { flush(); colors.push_back(*c); handled = true; }
          } else if (name == "size" && eq != std::string_view::npos) {
            if (auto s = ParseSizeValue(value)) { flush(); sizes.push_back(*s); handled = true; }
          }
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    current += text[i];
    ++i;
  }
  flush();
  return spans;
}

// One code point of a span.
struct Glyph {
  uint32_t cp;
  uint32_t start;  // byte offset in the span
  uint16_t length;
  uint16_t span;
};

uint32_t Decode(std::string_view s, size_t i, int& len) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  uint32_t cp = c;
  len = 1;
  if (c >= 0xF0) { len = 4; cp = c & 0x07; }
  else if (c >= 0xE0) { len = 3; cp = c & 0x0F; }
  else if (c >= 0xC0) { len = 2; cp = c & 0x1F; }
  if (i + len > s.size()) { len = 1; return c; }
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Scripts without spaces between words (or with spaces used loosely): a line may break at any glyph.
bool IsWide(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Marks that must not start a line (closing brackets, small kana, sentence ends).
bool NoLineStart(uint32_t cp) {
  static constexpr char32_t kSet[] =
      U"、。，．・：；？！ー～）」』】〕〉》〙〗｝］ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)]}%";
  for (char32_t c : kSet) {
    if (c && c == cp) return true;
  }
  return false;
}

// Marks that must not end a line (opening brackets).
bool NoLineEnd(uint32_t cp) {
  static constexpr char32_t kSet[] = U"（「『【〔〈《〘〖｛［([{";
  for (char32_t c : kSet) {
    if (c && c == cp) return true;
  }
  return false;
}

// Korean is written with spaces between words, and a Korean reader expects a line to break there, not
// inside a word; a word longer than the box still breaks at its syllables.
bool IsHangul(uint32_t cp) { return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF); }

bool BreaksAnywhere(uint32_t cp) { return IsWide(cp) && !IsHangul(cp); }

bool BreakBetween(uint32_t prev, uint32_t cur) {
  if (IsSpace(cur)) return false;  // spaces hang at the end of a line
  if (IsSpace(prev)) return true;
  if (NoLineStart(cur) || NoLineEnd(prev)) return false;
  return BreaksAnywhere(prev) || BreaksAnywhere(cur);
}

// A part of a line in one span.
struct Piece {
  uint16_t span;
  std::string text;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;  // measured from the glyph widths, with the spaces at the end
  std::vector<size_t> clusterStarts;  // glyph indices where the line's clusters start
  size_t visibleGlyphs = 0;
  bool wrapped = false;  // began because the one before was full, not at a line break
  bool empty() const { return pieces.empty(); }
};

void Append(Line& line, uint16_t span, std::string_view bytes) {
  if (!line.pieces.empty() && line.pieces.back().span == span) {
    line.pieces.back().text.append(bytes);
  } else {
    line.pieces.push_back({span, std::string(bytes)});
  }
}

TextLayoutResult DoLayout(std::string_view text, const TextStyle& style, Vector2 box) {
  FontLibrary& fonts = FontLibrary::Get();
  std::vector<Span> spans = Parse(text, style);
  const bool wrap = style.wrap && box.x > 0.0f;

  // Glyphs of the whole text, then breakable clusters of them.
  std::vector<Glyph> glyphs;
  for (size_t s = 0; s < spans.size(); ++s) {
    const std::string& t = spans[s].text;
    for (size_t i = 0; i < t.size();) {
      int len = 1;
      uint32_t cp = Decode(t, i, len);
      glyphs.push_back({cp, static_cast<uint32_t>(i), static_cast<uint16_t>(len), static_cast<uint16_t>(s)});
      i += len;
    }
  }
  auto bytes = [&](const Glyph& g) { return std::string_view(spans[g.span].text).substr(g.start, g.length); };
  auto glyphWidth = [&](const Glyph& g) {
    const Span& sp = spans[g.span];
    return fonts.MeasureRun(bytes(g), sp.size, sp.bold).x;
  };

  // Lines of glyphs; a line also starts before each glyph of forcedBreaks (a cluster start).
  auto breakLines = [&](const std::vector<size_t>& forcedBreaks) {
  std::vector<Line> lines(1);
  size_t i = 0;
  auto newLine = [&](bool wrapped) {
    lines.emplace_back();
    lines.back().wrapped = wrapped;
  };
  while (i < glyphs.size()) {
    if (glyphs[i].cp == '\n') {
      newLine(false);
      ++i;
      continue;
    }
    if (glyphs[i].cp == '\r') { ++i; continue; }
    // The cluster [i, end): no break inside; trailing spaces belong to it.
    size_t end = i + 1;
    while (end < glyphs.size() && glyphs[end].cp != '\n' && !BreakBetween(glyphs[end - 1].cp, glyphs[end].cp)) ++end;
    // Width of the cluster without and with its trailing spaces, measured piece by piece in one span.
    size_t visibleEnd = end;
    while (visibleEnd > i && IsSpace(glyphs[visibleEnd - 1].cp)) --visibleEnd;
    auto measure = [&](size_t from, size_t to) {
      float w = 0;
      size_t a = from;
      while (a < to) {
        size_t b = a;
        while (b < to && glyphs[b].span == glyphs[a].span) ++b;
        const Span& sp = spans[glyphs[a].span];
        std::string_view run = std::string_view(sp.text).substr(glyphs[a].start, glyphs[b - 1].start + glyphs[b - 1].length - glyphs[a].start);
        w += fonts.MeasureRun(run, sp.size, sp.bold).x;
        a = b;
      }
      return w;
    };
    float visible = measure(i, visibleEnd);
    float full = visibleEnd == end ? visible : visible + measure(visibleEnd, end);

    Line* line = &lines.back();
    const bool forced = std::find(forcedBreaks.begin(), forcedBreaks.end(), i) != forcedBreaks.end();
    if (wrap && !line->empty() && (forced || line->width + visible > box.x)) {
      newLine(true);
      line = &lines.back();
    }
    if (wrap && visible > box.x) {
      // Longer than the box on its own: break it at glyphs.
      for (size_t k = i; k < end; ++k) {
        float w = glyphWidth(glyphs[k]);
        if (!line->empty() && !IsSpace(glyphs[k].cp) && line->width + w > box.x) {
          newLine(true);
          line = &lines.back();
        }
        if (line->empty()) line->clusterStarts.push_back(k);
        Append(*line, glyphs[k].span, bytes(glyphs[k]));
        line->width += w;
        if (!IsSpace(glyphs[k].cp)) ++line->visibleGlyphs;
      }
    } else {
      line->clusterStarts.push_back(i);
      for (size_t k = i; k < end; ++k) Append(*line, glyphs[k].span, bytes(glyphs[k]));
      line->width += full;
      line->visibleGlyphs += visibleEnd - i;
    }
    i = end;
  }
  return lines;
  };

  std::vector<Line> lines = breakLines({});
  if (wrap) {
    // A paragraph's last line never holds one lone glyph when the line before can give it a cluster:
    // the break moves back one cluster, unless that takes more lines.
    std::vector<size_t> forced;
    for (size_t l = 1; l < lines.size(); ++l) {
      const bool lastOfParagraph = l + 1 == lines.size() || !lines[l + 1].wrapped;
      const Line& before = lines[l - 1];
      if (lines[l].wrapped && lastOfParagraph && lines[l].visibleGlyphs == 1 && before.clusterStarts.size() >= 2 &&
          before.visibleGlyphs >= 3)
        forced.push_back(before.clusterStarts.back());
    }
    if (!forced.empty()) {
      std::vector<Line> moved = breakLines(forced);
      if (moved.size() == lines.size()) lines = std::move(moved);
    }
  }

  // Runs per line, measured whole so kerning is right; spaces at the end of a line take no room.
  struct LaidLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;
    int emSize = 0;
  };
  std::vector<LaidLine> laid;
  laid.reserve(lines.size());
  int lastSize = spans.empty() ? style.fontSize : spans.front().size;
  for (Line& line : lines) {
    while (!line.pieces.empty()) {
      std::string& t = line.pieces.back().text;
      while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
      if (t.size() >= 3 && t.compare(t.size() - 3, 3, "\xE3\x80\x80") == 0) { t.resize(t.size() - 3); continue; }
      if (!t.empty()) break;
      line.pieces.pop_back();
    }
    LaidLine out;
    for (const Piece& p : line.pieces) {
      const Span& sp = spans[p.span];
      TextRun run;
      run.text = p.text;
      run.fontSize = sp.size;
      run.bold = sp.bold;
      run.color = sp.color;
      Vector2 m = fonts.MeasureRun(run.text, sp.size, sp.bold);
      run.position = {out.width, 0.0f};
      run.width = m.x;
      run.height = fonts.Ascent(sp.size, sp.bold) + fonts.Descent(sp.size, sp.bold);
      out.width += m.x;
      out.emSize = std::max(out.emSize, sp.size);
      lastSize = sp.size;
      out.runs.push_back(std::move(run));
    }
    if (out.emSize == 0) out.emSize = lastSize;
    out.height = FontLibrary::LineHeight(out.emSize);
    laid.push_back(std::move(out));
  }

  TextLayoutResult result;
  float total = 0;
  for (size_t l = 0; l < laid.size(); ++l) {
    if (l > 0) laid[l].height *= style.lineSpacing;
    total += laid[l].height;
    result.size.x = std::max(result.size.x, laid[l].width);
  }
  result.size.y = total;

  const float boxW = box.x > 0.0f ? box.x : result.size.x;
  const float boxH = box.y > 0.0f ? box.y : total;
  int column = static_cast<int>(style.alignment) % 3;
  int row = static_cast<int>(style.alignment) / 3;
  float top = row == 0 ? boxH : row == 1 ? (boxH + total) * 0.5f : total;

  for (LaidLine& line : laid) {
    float bottom = top - line.height;
    float em = static_cast<float>(line.emSize);
    // The em box sits in the middle of the line; the baseline is a little above the em's bottom.
    float baseline = bottom + (FontLibrary::LineHeight(line.emSize) - em) * 0.5f + 0.12f * em;
    float x0 = column == 0 ? 0.0f : column == 1 ? (boxW - line.width) * 0.5f : boxW - line.width;
    for (TextRun& run : line.runs) {
      run.position.x += x0;
      run.position.y = baseline - fonts.Descent(run.fontSize, run.bold);
      run.lineBottom = bottom;
      result.runs.push_back(std::move(run));
    }
    top = bottom;
  }
  return result;
}

// The look's fields as their bytes, then the text: exact, and with no number formatting on the
// hot path (widgets lay out every frame).
std::string CacheKey(std::string_view text, const TextStyle& s, Vector2 box) {
  struct Fields {
    int fontSize;
    int alignment;
    float color[4];
    float lineSpacing;
    float box[2];
    char flags[4];
  } f{};
  f.fontSize = s.fontSize;
  f.alignment = static_cast<int>(s.alignment);
  f.color[0] = s.color.r;
  f.color[1] = s.color.g;
  f.color[2] = s.color.b;
  f.color[3] = s.color.a;
  f.lineSpacing = s.lineSpacing;
  f.box[0] = box.x;
  f.box[1] = box.y;
  f.flags[0] = s.bold ? 1 : 0;
  f.flags[1] = s.richText ? 1 : 0;
  f.flags[2] = s.wrap ? 1 : 0;
  std::string key;
  key.reserve(sizeof f + text.size());
  key.append(reinterpret_cast<const char*>(&f), sizeof f);
  key.append(text);
  return key;
}

// Laid-out texts, so widgets can lay out every frame; emptied when it grows past its bound. A worker
// laying texts out ahead adds to it beside the main thread.
constexpr size_t kCacheLimit = 4096;
struct Kept {
  std::mutex mutex;
  std::unordered_map<std::string, TextLayoutResult> layouts;

  void Add(std::string key, const TextLayoutResult& laid) {
    std::lock_guard<std::mutex> lock(mutex);
    if (layouts.size() >= kCacheLimit) layouts.clear();
    layouts.insert_or_assign(std::move(key), laid);
  }
};
Kept& Cache() {
  static Kept cache;
  return cache;
}

}  // namespace

bool TextLayout::Find(std::string_view text, const TextStyle& style, Vector2 box, TextLayoutResult& out) {
  Kept& cache = Cache();
  const std::string key = CacheKey(text, style, box);
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto it = cache.layouts.find(key);
  if (it == cache.layouts.end()) return false;
  out = it->second;
  return true;
}

std::string TextLayout::Key(std::string_view text, const TextStyle& style, Vector2 box) {
  return CacheKey(text, style, box);
}

TextLayoutResult TextLayout::Compute(std::string_view text, const TextStyle& style, Vector2 box) {
  return DoLayout(text, style, box);
}

void TextLayout::Keep(std::string_view text, const TextStyle& style, Vector2 box, const TextLayoutResult& laid) {
  Cache().Add(CacheKey(text, style, box), laid);
}

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, Vector2 box) {
  TextLayoutResult result;
  if (Find(text, style, box, result)) return result;
  result = DoLayout(text, style, box);
  Keep(text, style, box, result);
  return result;
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  TextStyle s = style;
  s.alignment = TextAnchor::UpperLeft;
  s.color = Color::black();  // colour does not change the size; share the cached layout
  return Layout(text, s, {maxWidth > 0.0f ? maxWidth : 0.0f, 0.0f}).size;
}

std::string TextLayout::StripMarkup(std::string_view text) {
  TextStyle style;
  std::string out;
  for (const Span& s : Parse(text, style)) out += s.text;
  return out;
}

}  // namespace engine
