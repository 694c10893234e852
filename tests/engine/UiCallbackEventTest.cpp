/*
 * Checks the listener list of Event: call order, removal by id, changes made while the event is
 * being invoked, and what copying and moving carry over. Listeners append to a local list or raise
 * a counter, and the tests compare that record with what should have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {

TEST(UiCallbackEventTest, ListenersRunInOrderAndGoById) {
  Event<int> e;
  std::vector<std::string> calls;
  int a = e.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.Invoke(1);
  e.RemoveListener(a);
  e.RemoveListener(999);  // unknown ids are ignored
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  e.RemoveAllListeners();
  EXPECT_EQ(e.listenerCount(), 0u);
}

TEST(UiCallbackEventTest, ChangesDuringACallTakeEffectNextCall) {
  Event<> e;
  std::vector<std::string> calls;
  int second = 0;
  e.AddListener([&] {
    calls.push_back("first");
    e.RemoveListener(second);  // removed before its turn: skipped now
    e.AddListener([&] { calls.push_back("added"); });
  });
  // The first listener reads second by reference, so it sees the id given here, although it was
  // added while second was still 0.
  second = e.AddListener([&] { calls.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(UiCallbackEventTest, ListenerMayClearTheEventItRunsFrom) {
  Event<> e;
  int runs = 0;
  e.AddListener([&] {
    ++runs;
    e.RemoveAllListeners();
  });
  e.AddListener([&] { ++runs; });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(runs, 1);
}

TEST(UiCallbackEventTest, CopiesStartWithoutListeners) {
  Event<bool> e;
  int runs = 0;
  e.AddListener([&](bool) { ++runs; });
  Event<bool> copy = e;
  copy.Invoke(true);
  EXPECT_EQ(copy.listenerCount(), 0u);
  EXPECT_EQ(runs, 0);
  // Moving does carry the listener over, so the one Invoke on moved brings runs from 0 to 1.
  Event<bool> moved = std::move(e);
  moved.Invoke(true);
  EXPECT_EQ(runs, 1);
}

}  // namespace
