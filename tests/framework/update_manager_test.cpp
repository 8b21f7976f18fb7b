/*
 * Lets each managed object append its letter to one shared string, so the order of calls within a
 * frame can be compared as text. A callback run from inside a frame hook changes the manager's
 * lists in the middle of a pass, and the string then shows who was skipped, added or moved.
 */
#include "framework/update_manager.h"

#include "support/engine_test.h"

namespace vandrel {
namespace {

struct Managed : UpdateFromEx {
  Managed(std::string& trace, char name, vandrel::UpdateOrder order) : UpdateFromEx(order), trace(trace), name(name) {}
  void UpdateMe() override {
    trace += name;
    // The exchange empties `once` before the call, so the callback runs in one frame although the
    // hook runs in many.
    if (once) std::exchange(once, nullptr)();
  }
  void LateUpdateMe() override { trace += static_cast<char>(std::toupper(name)); }

  std::string& trace;
  char name;
  std::function<void()> once;
};

struct UpdateManagerTest : EngineTest {
  Managed& Add(char name, UpdateOrder order) { return Object::Create("Managed").Add<Managed>(trace, name, order); }
  /// Frame hooks in lower case, late hooks in upper.
  std::string Frame() {
    RunFrames();
    return std::exchange(trace, "");
  }

  std::string trace;
  UpdateManager& manager = Make<UpdateManager>();
  // Members are built in declaration order, so the trace and the manager exist before the first
  // object is added. d comes first here but last in the trace, because its list runs last.
  Managed& d = Add('d', UpdateOrder::Order3);
  Managed& s = Add('s', UpdateOrder::Static);
  Managed& a = Add('a', UpdateOrder::Order0);
  Managed& b = Add('b', UpdateOrder::Order0);
  Managed& k = Add('k', UpdateOrder::Order1);
};

TEST_F(UpdateManagerTest, ListsRunInOrderAndNewcomersJoinAfterTheFramePass) {
  // The objects join after the frame pass but before the late one, hence no lower case. s, in the
  // Static list, gets neither call.
  EXPECT_EQ(Frame(), "ABKD");
  a.once = [&] {
    Add('n', UpdateOrder::Order0);
    Add('x', UpdateOrder::Order0).SetEnabled(false);
  };
  EXPECT_EQ(Frame(), "abkdABNKD");
  EXPECT_EQ(Frame(), "abnkdABNKD");
}

TEST_F(UpdateManagerTest, DisablingSkipsAtOnceAndEnablingAgainGoesToTheBack) {
  Frame();
  a.once = [&] {
    d.object.Destroy();
    a.SetEnabled(false);
    a.SetEnabled(true);
  };
  // d is destroyed before its turn and loses both calls. a has already had its frame call, so its
  // move behind b first shows in the late pass.
  EXPECT_EQ(Frame(), "abkBAK");
  EXPECT_EQ(Frame(), "bakBAK");
}

TEST_F(UpdateManagerTest, ClearingInsideAPassLeavesOnlyTheKeptList) {
  Frame();
  a.once = [&] { manager.ClearList(); };
  // The list is cleared during a's turn, so b and d are dropped before theirs, while k still gets
  // both calls.
  EXPECT_EQ(Frame(), "akK");
}

}  // namespace
}  // namespace vandrel
