#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/render/RunTextures.h"
#include "engine/render/TextAhead.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A run's picture as its pixels, row by row.
std::vector<uint8_t> Pixels(SDL_Surface* s) {
  std::vector<uint8_t> out;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    out.insert(out.end(), row, row + s->w * s->format->BytesPerPixel);
  }
  return out;
}

std::vector<uint8_t> DrawnOnThisThread(const std::string& text, int size, bool bold) {
  TTF_Font* font = FontLibrary::Get().Font(size, bold);
  SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  std::vector<uint8_t> pixels = Pixels(s);
  SDL_FreeSurface(s);
  return pixels;
}

TextStyle Style(int size, bool bold = false) {
  TextStyle s;
  s.fontSize = size;
  s.bold = bold;
  s.color = Color::white();
  return s;
}

// The frame's share of main-thread text time used up, as a text-heavy screen's first frame does.
void SpendTheFrame(TextAhead& ahead) {
  ahead.NewFrame();
  ahead.Spend(std::chrono::seconds(1));
}

struct TextCase {
  const char* text;
  int size;
  bool bold;
};
constexpr TextCase kTexts[] = {
    {"찻잎을 모두 모았어요", 30, false},
    {"お茶の葉を集めました。", 26, true},
    {"Tea 1,250", 41, false},
};

class TextAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontLibrary::Get().available()) GTEST_SKIP() << "no font file on this machine";
  }
  void TearDown() override {
    TextAhead::Get().WaitUntilIdle();
    TextAhead::Get().SetEnabled(false);
    TextAhead::Get().NewFrame();
  }
};

}  // namespace

// A face is used by one thread at a time, so a worker takes faces of its own: they measure and draw
// every glyph as the main thread's do, in Korean, Japanese and Latin, bold or not.
TEST_F(TextAheadTest, AWorkersOwnFacesMeasureAndDrawAsTheMainThreads) {
  struct Result {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    TTF_Font* font = nullptr;
  };
  auto measure = [](const TextCase& c) {
    Result r;
    r.font = FontLibrary::Get().Font(c.size, c.bold);
    if (r.font) TTF_SizeUTF8(r.font, c.text, &r.w, &r.h);
    r.pixels = DrawnOnThisThread(c.text, c.size, c.bold);
    return r;
  };
  std::vector<Result> worker;
  std::thread t([&] {
    FontLibrary::Get().UseOwnFaces(1);  // one a weight: every size is set on it in turn
    for (const TextCase& c : kTexts) worker.push_back(measure(c));
    SDL_TLSCleanup();
  });
  t.join();
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    SCOPED_TRACE(kTexts[i].text);
    const Result main = measure(kTexts[i]);
    ASSERT_NE(main.font, nullptr);
    EXPECT_NE(worker[i].font, main.font) << "the worker drew with the main thread's face";
    EXPECT_EQ(worker[i].w, main.w);
    EXPECT_EQ(worker[i].h, main.h);
    EXPECT_FALSE(main.pixels.empty());
    EXPECT_EQ(worker[i].pixels, main.pixels);
  }
}

// Off (headless), every text is laid out in its frame, however much the frame has spent; in a window a
// new text past the frame's share goes to the worker, comes back laid out as it would have been in the
// frame, with each run's picture drawn, taken once; within the share it is laid out at once.
TEST_F(TextAheadTest, TextsPastTheFramesShareAreLaidOutAndDrawnOnTheWorker) {
  TextAhead& ahead = TextAhead::Get();
  const Vector2 box{420, 200};
  TextLayoutResult out;

  ahead.SetEnabled(false);
  SpendTheFrame(ahead);
  EXPECT_TRUE(ahead.Layout("오프라인 - 꺼짐", Style(33), box, out));
  EXPECT_FALSE(out.runs.empty());

  ahead.SetEnabled(true);
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.text);
    const std::string text = std::string(c.text) + " (ahead)";
    SpendTheFrame(ahead);
    ASSERT_FALSE(ahead.Layout(text, Style(c.size, c.bold), box, out)) << "laid out past the frame's share";
    ahead.WaitUntilIdle();
    ASSERT_TRUE(ahead.Layout(text, Style(c.size, c.bold), box, out));
    const TextLayoutResult inFrame = TextLayout::Compute(text, Style(c.size, c.bold), box);
    ASSERT_EQ(out.runs.size(), inFrame.runs.size());
    for (size_t i = 0; i < out.runs.size(); ++i) {
      const TextRun& run = out.runs[i];
      EXPECT_EQ(run.text, inFrame.runs[i].text);
      EXPECT_EQ(run.position.x, inFrame.runs[i].position.x);
      EXPECT_EQ(run.position.y, inFrame.runs[i].position.y);
      EXPECT_EQ(run.width, inFrame.runs[i].width);
      const std::string key = RunTextures::Key(run);
      SDL_Surface* picture = ahead.TakePicture(key);
      ASSERT_NE(picture, nullptr) << run.text;
      EXPECT_EQ(Pixels(picture), DrawnOnThisThread(run.text, run.fontSize, run.bold));
      SDL_FreeSurface(picture);
      EXPECT_EQ(ahead.TakePicture(key), nullptr) << "a picture is taken once";
    }
  }

  ahead.NewFrame();
  EXPECT_TRUE(ahead.Layout("새 프레임의 글", Style(29), box, out)) << "a new frame has its share again";
}

// A long text can take a frame's share alone, so it goes to the worker even in a fresh frame; the
// worker's pictures come in over frames, a text whole at a time, the first of a frame always.
TEST_F(TextAheadTest, LongTextsGoToTheWorkerAndTheirPicturesComeInOverFrames) {
  TextAhead& ahead = TextAhead::Get();
  ahead.SetEnabled(true);
  TextLayoutResult out;
  const Vector2 box{2000, 400};
  const std::string long_ = "이 긴 안내문은 한 프레임의 몫을 혼자 다 쓸 만큼 길어서 처음부터 따로 짜입니다.";
  ahead.NewFrame();
  EXPECT_FALSE(ahead.Layout(long_, Style(30), box, out));
  ahead.WaitUntilIdle();
  EXPECT_TRUE(ahead.Layout(long_, Style(30), box, out));

  // Each of these pictures is larger than a frame's share of uploads.
  const std::string big[] = {"가나다라마바", "あいうえおか"};
  SpendTheFrame(ahead);
  for (const std::string& text : big) EXPECT_FALSE(ahead.Layout(text, Style(160), box, out)) << text;
  ahead.WaitUntilIdle();
  ahead.NewFrame();
  EXPECT_TRUE(ahead.Layout(big[0], Style(160), box, out));
  EXPECT_FALSE(ahead.Layout(big[1], Style(160), box, out)) << "uploaded in the same frame as the first";
  EXPECT_TRUE(ahead.Layout(big[0], Style(160), box, out)) << "a text the frame took stays taken";
  ahead.NewFrame();
  EXPECT_TRUE(ahead.Layout(big[1], Style(160), box, out));
  ASSERT_FALSE(out.runs.empty());
  SDL_Surface* picture = ahead.TakePicture(RunTextures::Key(out.runs.front()));
  EXPECT_NE(picture, nullptr);
  SDL_FreeSurface(picture);
}

// A text whose new words go to the worker keeps showing its old words meanwhile, never nothing; a text
// never shown shows nothing until its words come back.
TEST_F(TextAheadTest, ATextShowsItsOldWordsUntilTheNewOnesAreLaidOut) {
  struct Seen : Painter {
    std::string text;
    void FillRect(const Rect&, const Color&, float) override {}
    void StrokeRect(const Rect&, const Color&, float) override {}
    void FillCircle(Vector2, float, const Color&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&, float, const SpriteDrawOptions&) override {}
    void DrawRadial(const Sprite&, const Rect&, const Color&, float) override {}
    void DrawText(const TextLayoutResult& laid, Vector2, const TextStyle&, float, float, Vector2) override {
      for (const TextRun& run : laid.runs) text += run.text;
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
  };
  Engine engine;
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Text* label = GameObject::Create("Label", canvas, true)->AddComponent<Text>();
  static_cast<RectTransform*>(label->transform())->setSizeDelta({600, 100});
  TextAhead& ahead = TextAhead::Get();
  ahead.SetEnabled(true);
  auto draw = [&] {
    Seen seen;
    label->OnDraw(seen);
    return seen.text;
  };

  label->text = "처음 보는 글 하나";
  SpendTheFrame(ahead);
  EXPECT_EQ(draw(), "");
  ahead.WaitUntilIdle();
  EXPECT_EQ(draw(), "처음 보는 글 하나");

  label->text = "次の言葉";
  SpendTheFrame(ahead);
  EXPECT_EQ(draw(), "처음 보는 글 하나");
  ahead.WaitUntilIdle();
  EXPECT_EQ(draw(), "次の言葉");
}

// Each face holds megabytes: a worker with nothing left to lay out closes its own after a quiet second,
// and its next text opens them again and is drawn as before.
TEST_F(TextAheadTest, AQuietWorkerClosesItsFacesAndDrawsAsBeforeWithNewOnes) {
  TextAhead& ahead = TextAhead::Get();
  FontLibrary& fonts = FontLibrary::Get();
  // The main thread's faces opened ahead would otherwise still be joining the count being watched.
  fonts.WaitForOpened();
  ahead.SetEnabled(true);
  const Vector2 box{600, 200};
  TextLayoutResult out;
  // Waits for the count of open faces to come down to at most that many; the count at the end.
  auto settled = [&](size_t atMost) {
    for (int tries = 0; tries < 40 && fonts.openFaces() > atMost; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return fonts.openFaces();
  };
  auto drawOnTheWorker = [&](const std::string& text) {
    SpendTheFrame(ahead);
    EXPECT_FALSE(ahead.Layout(text, Style(31), box, out)) << "laid out past the frame's share";
    ahead.WaitUntilIdle();
    EXPECT_TRUE(ahead.Layout(text, Style(31), box, out));
    std::vector<std::vector<uint8_t>> pictures;
    for (const TextRun& run : out.runs) {
      SDL_Surface* picture = run.text.empty() ? nullptr : ahead.TakePicture(RunTextures::Key(run));
      if (!picture) continue;
      pictures.push_back(Pixels(picture));
      EXPECT_EQ(pictures.back(), DrawnOnThisThread(run.text, run.fontSize, run.bold)) << run.text;
      SDL_FreeSurface(picture);
    }
    return pictures.size();
  };

  EXPECT_GT(drawOnTheWorker("조용해지면 닫히는 글꼴"), 0u);
  const size_t busy = fonts.openFaces();
  // Another test's worker may have left its faces open: what stays once this one's are closed.
  const size_t quiet = settled(busy - 1);
  EXPECT_LT(quiet, busy) << "the worker kept its faces through a quiet second";

  EXPECT_GT(drawOnTheWorker("静かになった後の言葉"), 0u);
  EXPECT_GT(fonts.openFaces(), quiet) << "the next text opened the worker's face again";
  EXPECT_EQ(settled(quiet), quiet);
}
