/*
 * Checks the order in which component hooks fire, when handles empty, when scenes load and unload,
 * and how transforms combine. The lifecycle tests attach recorders that append a labelled hook
 * name to one list owned by the test, run frames, and compare the list with the expected sequence.
 * Most of them tell apart what happens inside a call from what waits for the next RunFrames. The
 * transform tests run no frames and read the result straight after each change.
 */
#include "engine/time/tween.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : _calls(calls) {}

    std::string label;
    Action onUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) { _calls.push_back(label + hook); }

    Calls& _calls;
};

class LifecycleTest : public EngineFixture {
protected:
    // Derived members are destroyed before the base class, so the engine has to go here, while
    // _calls still exists; otherwise recorders destroyed with the engine would write to a dead
    // list.
    ~LifecycleTest() override { _engine.reset(); }
    Calls Take() { return std::exchange(_calls, {}); }

    Calls _calls;
};

TEST_F(LifecycleTest, CreationWaitsForTheTemplateAndForTheObjectToBeActive) {
    const Template<SceneObject> lamp = [&](SceneObject& root) -> SceneObject& {
        // The label is set after Add returns, so the expected "shade create" shows that OnCreate
        // waits until the template has finished.
        root.Add<Recorder>(_calls).label = "shade ";
        SceneObject& bulb = root.AddChild("Bulb");
        bulb.Add<Recorder>(_calls).label = "bulb ";
        bulb.SetActive(false);
        return root;
    };
    SceneObject& copy = Instantiate(lamp, NewObject());
    EXPECT_THAT(Take(), ElementsAre("shade create", "shade enable"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("shade start", "shade update", "shade late"));

    copy.Find("Bulb")->SetActive(true);
    copy.Require<Recorder>().SetEnabled(false);
    RunFrames();
    // The first three entries come from the two calls above, in call order; start, update and late
    // wait for the frame.
    EXPECT_THAT(Take(),
                ElementsAre("bulb create", "bulb enable", "shade disable", "bulb start", "bulb update", "bulb late"));

    copy.Require<Recorder>().SetEnabled(true);
    copy.SetActive(false).SetActive(true);
    Take();
    RunFrames();
    EXPECT_THAT(Take(), testing::UnorderedElementsAre("shade update", "shade late", "bulb update", "bulb late"));
}

TEST_F(LifecycleTest, AnObjectDestroyedFromItsOwnUpdateLastsTheFrameAndThenEmptiesItsHandles) {
    const Scene& scene = Scenes::Active();
    const int objectsBefore = Scenes::LiveObjectCount();
    const Handle<SceneObject> object = NewObject();
    const Handle<Recorder> recorder = object->AddChild("Child").Add<Recorder>(_calls);
    // Three overlapping requests from inside Update must still give one disable and one destroy,
    // and late still runs, because removal waits for the end of the frame.
    recorder->onUpdate = [&] {
        recorder->DestroyComponent();
        object->Destroy();
        object->Destroy();
    };
    RunFrames(2);
    EXPECT_THAT(_calls, ElementsAre("create", "enable", "start", "update", "late", "disable", "destroy"));

    // The freed slots are reused, and the old handles must not come back to life.
    NewObject().AddChild("Child").Add<Recorder>(_calls);
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);
    // The two extra objects are the new parent and its child, so nothing of the destroyed pair is
    // still counted.
    EXPECT_EQ(Scenes::LiveObjectCount(), objectsBefore + 2);
    EXPECT_EQ(scene.Root().Children().size(), 1u);
}

TEST_F(LifecycleTest, UsingAnEmptyHandleIsLoggedAndSparesTheOtherComponents) {
    NewObject().Add<Recorder>(_calls).onUpdate = [] { Handle<SceneObject>()->Destroy(); };
    NewObject().Add<Recorder>(_calls).label = "other ";
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty handle")));
    EXPECT_THAT(_calls, testing::Contains("other update"));
}

TEST_F(LifecycleTest, ScenesLoadAndUnloadOnALaterFrameAndCopiesOverlap) {
    Scenes::Register("Room", [&](SceneObject& root) { root.AddChild("Thing").Add<Recorder>(_calls); });
    Handle<Scene> first, second;
    SceneObject& quitter = NewObject();
    Scenes::Load("Room", *this, [&](Scene& scene) { first = scene; });
    Scenes::Load("Room", *this, [&](Scene& scene) { second = scene; });
    EXPECT_THAT(_calls, IsEmpty());
    RunFrames();
    ASSERT_TRUE(first && second && first != second);

    bool unloaded = false;
    Scenes::Unload(*first, *this, [&] { unloaded = !first; });
    EXPECT_TRUE(first);
    // The load belongs to quitter, which is destroyed in the same callback, so its completion must
    // not run. The one Recorder found later is the second Room's.
    Delay(quitter, 0, [&] {
        Scenes::Load("Room", quitter, [](Scene&) { FAIL() << "its owner had gone"; });
        quitter.Destroy();
    });
    RunFrames(2);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(Scenes::FindAll<Recorder>().size(), 1u);

    // Moved under the persistent root, the object outlives the single-mode load that removes the
    // scene it came from.
    const Handle<SceneObject> survivor = second->Root().Find("Thing")->SetParent(Scenes::Persistent().Root());
    Scenes::Load("Room", Scenes::Mode::Single);
    Scenes::Load("Cellar", Scenes::Mode::Single);
    RunFrames();
    EXPECT_TRUE(survivor && !second);
    EXPECT_EQ(Scenes::Active().Name(), "Room");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cellar")));
}

using TransformTest = EngineFixture;

TEST_F(TransformTest, AnglesAreLeftHandedAndAppliedAboutZThenXThenY) {
    SceneObject& object = NewObject();
    EXPECT_THAT(object.SetEulerAngles({0, 90, 0}).Forward(), IsNear(Math::kRight, 1e-5f));
    EXPECT_THAT(object.SetEulerAngles({90, 0, 0}).Forward(), IsNear(-Math::kUp, 1e-5f));
    // Right goes to up by the turn about Z, up to forward by X, and forward back to right by Y;
    // another order would end elsewhere.
    EXPECT_THAT(object.SetEulerAngles({90, 90, 90}).Right(), IsNear(Math::kRight, 1e-5f));
    for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(340, 5, 181), Vector3(90, 40, 0)}) {
        EXPECT_THAT(object.SetEulerAngles(angles).EulerAngles(), IsNear(angles, 0.05f));
    }
    EXPECT_THAT(object.LookAt({0, -3, 0}).Forward(), IsNear(-Math::kUp, 1e-5f));
}

TEST_F(TransformTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    SceneObject& parent = NewObject("Parent", {1, 0, 0}).SetLocalEulerAngles({0, 90, 0}).SetLocalScale(2);
    SceneObject& child = parent.AddChild("Arm").AddChild("Child", {0, 0, 1});
    // The parent doubles the local (0, 0, 1) to (0, 0, 2), its yaw turns that to (2, 0, 0), and
    // its position adds 1 on x.
    EXPECT_THAT(child.Position(), IsNear(Vector3(3, 0, 0), 1e-5f));
    parent.SetPosition(Axis::Y, 5);
    const Matrix4 placement = child.WorldMatrix();
    EXPECT_THAT(child.Position(), IsNear(Vector3(3, 5, 0), 1e-5f));

    child.SetParent(NewObject("Other", {7, 7, 7}).SetLocalEulerAngles({30, 0, 10}).SetLocalScale(0.5f));
    for (int column = 0; column < 4; ++column)
        EXPECT_THAT(child.WorldMatrix()[column], IsNear(placement[column], 1e-4f));
    EXPECT_THROW(child.Parent()->SetParent(child), std::logic_error);

    // A zero scale has no inverse, so converting the world position to a local one must not divide
    // by it.
    child.Parent()->SetLocalScale(0);
    EXPECT_FALSE(glm::any(glm::isnan(child.SetPosition({1, 2, 3}).LocalPosition())));
}

}  // namespace
