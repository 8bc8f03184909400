/*
 * Runs a small node tree frame by frame and checks when components, events and routines are
 * called, how rectangles nest, and how JSON templates are read. Diarist components write their
 * callbacks into one shared diary; a test steps the engine, takes the diary, which empties it, and
 * compares the order. Small routines count their resumptions or report whether control came back
 * to them. The template tests write content files first, then load them and match the error text.
 */
#include "engine/base/Event.h"
#include "engine/base/Static.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using Story = std::vector<std::string>;

// Writes down what happens to it. Templates name it, so it has no namespace.
class Diarist final : public Component {
public:
    static Story& Diary() { return Static<Story>(); }

    void ListFields(FieldList& fields) override
    {
        fields.Add("Friend", Friend);
        fields.Add("Age", Age);
        fields.Add("Tint", Tint);
    }

    void Note(const std::string& what) { Diary().push_back(GetNode().Name() + " " + what); }

    Ref<Diarist> Friend;
    int Age = 0;
    Color Tint;
    std::function<void()> WhenUpdated;

private:
    // Friend is tested here because a template's references must already be set by the time Awake
    // runs.
    void Awake() override { Note(Friend ? "wakes wired" : "wakes"); }
    void OnEnable() override { Note("enabled"); }
    void Start() override { Note("starts"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }

    void Update() override
    {
        Note("updates");
        if (WhenUpdated)
            WhenUpdated();
    }
};

namespace {

using testing::HasSubstr;

Routine Count(int& steps, std::function<void()> eachFrame = {})
{
    for (;;) {
        // Counts before it waits: steps is 1 as soon as the routine starts and grows by one with
        // each resumption, after eachFrame has run.
        ++steps;
        co_await NextFrame();
        if (eachFrame)
            eachFrame();
    }
}

Routine Await(Routine nested, bool& cameBack)
{
    co_await nested;
    // Reached only when nested ends normally; if it throws or is stopped, cameBack keeps its
    // value.
    cameBack = true;
}

Routine After(RoutineWait wait, std::function<void()> action)
{
    co_await wait;
    action();
}

Routine Nothing()
{
    co_return;
}

Routine Catch(Routine nested, std::string& caught)
{
    try {
        co_await nested;
    } catch (const std::exception& error) {
        caught = error.what();
    }
}

void Throw()
{
    throw std::runtime_error("thrown on purpose");
}

struct Scene : EngineTest {
    Scene() { ComponentRegistry::Register<Diarist>(); }

    static Diarist& Add(const char* name, Node& parent = Root()) { return parent.CreateChild(name).Add<Diarist>(); }
    static Story TakeDiary() { return std::exchange(Diarist::Diary(), {}); }
};

TEST_F(Scene, ATemplateSleepsAndItsInstanceWakesOnlyOnceItIsWhole)
{
    // The friends name each other, so a refers to a node that comes later in the file. The
    // inactive c must never write anything.
    const Template& pair = Template::Parse("Pair", R"({ "name": "a", "components": { "Diarist": { "Friend": "b" } },
        "children": [{ "name": "b", "components": { "Diarist": { "Friend": ".." } } },
                     { "name": "c", "active": false, "components": { "Diarist": {} } }] })");
    Step();
    EXPECT_EQ(TakeDiary(), Story());

    const Ref<Node> instance = pair.Instantiate(Root());
    // Both wake before either is enabled, and both find Friend set, so no callback sees half a
    // tree.
    EXPECT_EQ(TakeDiary(), (Story{"a wakes wired", "b wakes wired", "a enabled", "b enabled"}));
    Step();
    EXPECT_EQ(TakeDiary(), (Story{"a starts", "b starts", "a updates", "b updates", "a late", "b late"}));
    instance->Destroy();
    EXPECT_EQ(TakeDiary(), (Story{"a disabled", "b disabled"}));
    // Destroy disables at once, but the node lives on until the next step, so the handle still
    // holds here and is empty afterwards.
    EXPECT_TRUE(instance);
    Step();
    EXPECT_EQ(TakeDiary(), (Story{"a destroyed", "b destroyed"}));
    EXPECT_FALSE(instance);
}

TEST_F(Scene, AHandleNeverNamesTheObjectThatTakesItsPlace)
{
    const Ref<Diarist> gone = Add("gone");
    gone->GetNode().Destroy();
    Step();
    // The new Diarist is made after the old one has gone and could take over its place; the
    // handles must differ all the same.
    EXPECT_NE(Ref<Diarist>(Add("new")), gone);
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_THROW(gone->Note("haunts"), std::logic_error);
}

TEST_F(Scene, AHandlerMayDestroyItsOwnNodeAndAnExceptionEndsOnlyItsOwnCall)
{
    Diarist& leaver = Add("leaver");
    leaver.WhenUpdated = [&] {
        leaver.GetNode().Destroy();
        leaver.Note("goes on");
    };
    Add("thrower").WhenUpdated = Throw;
    Add("last");
    Step();
    ExpectLog("thrown on purpose");
    // "thrower late" shows that the exception cost that component the rest of its Update but not
    // its LateUpdate, and "last updates" that the others still ran.
    EXPECT_THAT(TakeDiary(),
                testing::IsSupersetOf({"leaver goes on", "last updates", "thrower late", "leaver destroyed"}));
}

TEST_F(Scene, AnEventMayBeChangedAndDestroyedWhileItIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    auto mortal = std::make_unique<Object>();
    Object first, second;
    Story heard;
    event->Subscribe(first, [&](int round) {
        heard.push_back("first");
        // Round 1 removes one handler, destroys the owner of another and adds a newcomer, which is
        // first called in round 2. In round 3 the event dies before the newcomer's turn, so the
        // loop must not raise it again.
        if (round == 1) {
            event->Unsubscribe(second);
            mortal.reset();
            event->Subscribe(second, [&] { heard.push_back("newcomer"); });
        } else if (round == 3) {
            event.reset();
        }
    });
    event->Subscribe(second, [&] { heard.push_back("unsubscribed"); });
    event->Subscribe(*mortal, [&] { heard.push_back("dead"); });
    for (int round = 1; round <= 3; ++round)
        event->Raise(round);
    EXPECT_EQ(heard, (Story{"first", "first", "newcomer", "first"}));
}

TEST_F(Scene, ARoutineRunsToItsFirstWaitAndOnlyWhileItsNodeIsActive)
{
    Diarist& owner = Add("owner");
    EXPECT_FALSE(owner.StartRoutine(Nothing()));
    int steps = 0;
    const RoutineHandle counting = owner.StartRoutine(Count(steps));
    EXPECT_EQ(steps, 1);
    Step(2);
    // Deactivating ends the routine for good: 1 at the start and 2 resumptions make 3, and the
    // step after reactivation adds nothing. The refused start does not run its body either, or
    // steps would be 4.
    owner.GetNode().SetActive(false);
    EXPECT_FALSE(counting);
    EXPECT_FALSE(owner.StartRoutine(Count(steps)));
    ExpectLog("cannot start");
    owner.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(steps, 3);
}

TEST_F(Scene, ARoutineThatStopsItselfInsideAnEventRunsToItsNextWaitAndItsCallerNeverResumes)
{
    Diarist& owner = Add("owner");
    Event<> event;
    event.Subscribe(owner, [&] { owner.StopAllRoutines(); });
    int steps = 0;
    bool cameBack = false;
    owner.StartRoutine(Count(steps, [&] { event.Raise(); }));
    Step(3);
    // The first resumption raises the event, which stops the routine from within. It still runs on
    // to its next wait, taking steps from 1 to 2, and is not resumed again.
    EXPECT_EQ(steps, 2);

    owner.StartRoutine(Await(After(NextFrame(), [&] { event.Raise(); }), cameBack));
    Step(3);
    EXPECT_FALSE(cameBack);
}

TEST_F(Scene, AnExceptionPassesUpThroughNestedRoutinesAndIsLoggedOnlyAtTheTop)
{
    Diarist& owner = Add("owner");
    bool cameBack = false;
    std::string caught;
    owner.StartRoutine(Catch(Await(After(NextFrame(), Throw), cameBack), caught));
    const RoutineHandle uncaught = owner.StartRoutine(Await(After(NextFrame(), Throw), cameBack));
    Step();
    EXPECT_EQ(caught, "thrown on purpose");
    EXPECT_FALSE(cameBack || uncaught);
    ExpectLog("thrown on purpose");
    // Two routines threw but one line is logged: the caught exception leaves none, and the other
    // is not logged again at each level it passes.
    EXPECT_EQ(CountInLog("thrown on purpose"), 1);
}

TEST_F(Scene, ALongFrameIsCappedOnTheScaledClockOnly)
{
    Diarist& owner = Add("owner");
    const RoutineHandle scaled = owner.StartRoutine(After(WaitSeconds(0.25f), [] {}));
    const RoutineHandle real = owner.StartRoutine(After(WaitRealSeconds(4), [] {}));
    Headless().Device.FrameSeconds = 5;
    Step(2);
    // Frames of 5 seconds finish the real wait of 4 within two steps, while the scaled wait of
    // 0.25 outlasts them and ends in the third.
    EXPECT_TRUE(scaled && !real);
    Step();
    EXPECT_FALSE(scaled);
}

TEST_F(Scene, ARenderIntervalOfTwoSkipsOnlyTheDrawing)
{
    int steps = 0;
    Add("owner").StartRoutine(Count(steps));
    Headless().Device.DrawsEveryFrame = true;
    Screen::SetRenderInterval(2);
    Step(6);
    // Six frames at an interval of 2 give 3 pictures, yet the routine resumes in all six: 1 + 6 =
    // 7.
    EXPECT_EQ(Headless().PictureCount(), 3);
    EXPECT_EQ(steps, 7);
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndTransformsNest)
{
    Node& parent = Root().CreateChild("parent");
    Node& child = parent.CreateChild("child");
    child.SetAnchors({0.5f, 0}, {1, 1});
    child.SetOffsets({10, 10}, {-10, -10});
    parent.SetSize({400, 200});
    parent.SetRotation(90);
    parent.SetScale(2);
    // The anchors span the right half of the parent, 200 x 200, and offsets of 10 on each side
    // leave 180 x 180. Scale does not count.
    EXPECT_EQ(child.Size(), Vec2(180, 180));
    // The child's centre lies 100 to the right of the parent's; doubled and turned by 90 degrees,
    // that is 200 upwards, from 540 to 740.
    EXPECT_LT(Distance(child.WorldCenter(), {960, 740}), 0.01);
    child.SetWorldPosition({900, 540});
    // The way back: 60 to the left, turned back by 90 degrees and halved, is 30 upwards.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 30}), 0.01);
}

TEST_F(Scene, ATemplateMadeFromAnotherMergesFieldsAndChildren)
{
    UseTempContent();
    WriteContent("Templates/Base.json", R"({ "name": "base", "size": 40, "children": [
        { "name": "a", "components": { "Diarist": { "Age": 3, "Tint": "#ff000000" } } }, { "name": "b" }] })");
    const Node& root = Template::Parse("Derived", R"({ "name": "derived", "from": "Base", "children": [
        { "name": "c" }, { "name": "a", "components": { "Diarist": { "Age": 4 } } }] })")
                           .Root();
    EXPECT_EQ(root.Size(), Vec2(40));
    // Children are matched by name: the inherited a is changed in place, and the new c goes after
    // a and b although it is listed first.
    EXPECT_EQ(root.Child(2).Name(), "c");
    EXPECT_EQ(root.Child(0).Get<Diarist>().Age, 4);
    EXPECT_EQ(root.Child(0).Get<Diarist>().Tint, (Color{1, 0, 0, 0}));
}

TEST_F(Scene, AnUprightLookFollowsTheScreenAsItTurnsAndBack)
{
    Node& node = Template::Parse("Turning", R"({ "name": "turning", "anchors": [1, 1], "position": [-50, -60],
        "components": { "Diarist": { "Age": 3, "Tint": "#ff0000" } },
        "upright": { "anchors": [0.5, 0], "size": 300, "components": { "Diarist": { "Age": 7 } } } })")
                     .Instantiate(Root());
    const Diarist& diarist = node.Get<Diarist>();
    // Position and Tint are not part of the upright look, so they must survive both turns. The
    // size of 100 is the default, as the template gives none outside the look.
    const auto expect = [&](Vec2 anchor, Vec2 size, int age) {
        EXPECT_EQ(node.AnchorMin(), anchor);
        EXPECT_EQ(node.Position(), Vec2(-50, -60));
        EXPECT_EQ(node.Size(), size);
        EXPECT_EQ(diarist.Age, age);
        EXPECT_EQ(diarist.Tint, (Color{1, 0, 0, 1}));
    };
    expect({1, 1}, Vec2(100), 3);
    Headless().SetSize(1080, 1920);
    Step();
    expect({0.5f, 0}, Vec2(300), 7);
    Headless().SetSize(2520, 1080);
    Step();
    expect({1, 1}, Vec2(100), 3);
}

TEST_F(Scene, AnUprightLookIsCheckedWhateverTheScreen)
{
    UseTempContent();
    // A component field in the look needs a value among the node's own. The first case has none,
    // and loading fails although the screen is not upright.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": { "Diarist": {} }, "upright": { "components": { "Diarist": { "Age": 1 } } })",
         "upright.components.Diarist.Age: the node's own"},
        {R"("components": { "Diarist": {} }, "upright": { "components": { "Image": {} } })",
         "upright.components.Image: the node has no such component"},
        {R"("components": { "Diarist": { "Age": 1 } }, "upright": { "components": { "Diarist": { "Age": "x" } } })",
         "Age"},
        {R"("upright": { "active": false })", "upright.active: an upright look changes only"},
        {R"("upright": { "colour": 1 })", "colour"},
    };
    for (const auto& [inner, message] : cases) {
        // Each round overwrites the same file and loads the same name, so a failed load must not
        // be remembered.
        WriteContent("Templates/Bad.json", R"({ "name": "top", "children": [{ "name": "inner", )" + inner + " }] }");
        EXPECT_THAT([] { Template::Load("Bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Templates/Bad.json"), HasSubstr(message))))
            << inner;
    }
}

TEST_F(Scene, AMalformedTemplateIsAnErrorThatNamesTheFileAndThePlace)
{
    UseTempContent();
    // Each text goes into the child "inner", hence "top/inner" in the messages. 1e20 is whole but
    // does not fit an int, and "from" names the very file being loaded.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": { "Ghost": {} })", "top/inner: components.Ghost"},
        {R"("components": { "Diarist": { "Height": 1 } })", "top/inner: components.Diarist.Height"},
        {R"("components": { "Diarist": { "Age": 1e20 } })", "Diarist.Age: expected a whole number"},
        {R"("components": { "Diarist": { "Friend": "../nobody" } })", "there is no node '../nobody'"},
        {R"("components": { "Image": { "_sprite": "nothing" } })", "there is no Sprite 'nothing'"},
        {R"("components": { "Button": { "_onClick": ["Fly"] } })", "_onClick[0]: there is no action 'Fly'"},
        {R"("colour": 1)", "top/inner: colour"},
        {R"("from": "Bad")", "made from itself"},
        {R"("size": [)", "parse error"},
    };
    for (const auto& [inner, message] : cases) {
        WriteContent("Templates/Bad.json", R"({ "name": "top", "children": [{ "name": "inner", )" + inner + " }] }");
        EXPECT_THAT([] { Template::Load("Bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Templates/Bad.json"), HasSubstr(message))));
    }
    // A name that climbs out with ".." gives an empty result and no exception, although the file
    // exists.
    EXPECT_FALSE(Template::Load("../Templates/Bad"));
}

TEST_F(Scene, AnErrorFromADamagedFileIsLoggedWithItsBadBytesEscaped)
{
    UseTempContent();
    WriteContent("Templates/Bad.json", "{ \"name\": \"top\xff\x9b[2J\" }");
    ExpectLog("last read: '\"top\\xff'");
    CallLogged([] { Template::Load("Bad"); });
    EXPECT_EQ(CountInLog("\xff"), 0);
}

// The message of an error is read as far as its first NUL, so a name that holds one must be escaped before that.
TEST_F(Scene, AnErrorThatQuotesANameWithANulInItIsLoggedWhole)
{
    UseTempContent();
    WriteContent("Templates/Bad.json", R"({ "name": "to\u0000p", "components": { "Ghost": {} } })");
    ExpectLog("to\\x00p: components.Ghost");
    CallLogged([] { Template::Load("Bad"); });
}

} // namespace
