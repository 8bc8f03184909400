#pragma once

#include "celebrations/CelebrationSparkles.h"
#include "core/pools/PooledParticleEffect.h"
#include "core/pools/UIPooledImage.h"
#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Template.h"

#include <functional>
#include <limits>
#include <list>

class CanvasGroup;
class CelebrationBalloon;
class RewardReveal;
class UITapHint;

// The root of every mini-game. After a win the host fills the secret picture slots and calls Init; the game then ends
// in exactly one way: it reveals the reward and claims it, or it finishes without one. Positions are in stage units
// from the stage's bottom left, and pictures are placed by their centre.
class CelebrationGame : public Component {
public:
    using Sprites = std::vector<Ref<Sprite>>;

    // How far, in stage units, what the child touches keeps from the back and small play buttons.
    static constexpr float HudMargin = 16;

    // A picture field that the host fills with the secret picture of an item or a scene.
    struct SecretSpriteSlot {
        std::string Field;
        int Index = -1; // below 0 for a single picture, else the place in a list of them
        std::string ItemKey;
        bool IsScene = false;

        void ListFields(FieldList& fields);
    };

    void ListFields(FieldList& fields) override;

    // For the host, in the order in which it calls them.
    const std::vector<SecretSpriteSlot>& SecretSprites() const { return _secretSprites; }
    virtual int SecretSlotsNeeded(std::string_view field) const;
    void ResolveSecretSprites(const std::function<Ref<Sprite>(int)>& spriteOf, const Sprites& fallback,
                              Ref<Sprite> backgroundFallback);
    void HoldSceneArt(const std::string& sceneKey);
    void Init(Ref<Sprite> reward, bool isForceReveal, std::function<void()> rewardClaimedCallback, Sprites itemSprites);
    // Frees what Place, MakeAnchor, MakeSparkles and RevealAndClaim made. An override frees its own, then calls this.
    virtual void ReleaseAll();
    void ReleasePooledChildren();

    Vec2 Center() const { return {Size().x / 2, ScreenTop() / 2}; }

    Event<> Finished;

protected:
    static constexpr Vec2 StageSize{1920, 1080};
    static constexpr Rectangle HoverArea{0.14f, 0.24f, 0.70f, 0.60f};
    static constexpr int NoPointer = std::numeric_limits<int>::min();

    // A placed picture with a short life: a puff, a bubble, a ripple.
    struct Fleeting {
        Ref<UIPooledImage> Image;
        float Life = 1;
        Vec2 Velocity{};
        float Age = 0;
    };

    // The game builds its stage, beginning with FillParent, and starts.
    virtual void OnInit() = 0;
    // The picture that the stage is fitted to. Without one, the stage fills the screen over the blurred scene.
    virtual Ref<Sprite> StageBackground() const { return nullptr; }
    virtual std::string HintKey() const;
    // Whether a list of pictures drops the places that no secret picture filled.
    virtual bool CompactsSecretField(std::string_view /*field*/) const { return true; }
    // `kept` has an entry for each former place, and is null when the fallback pictures replaced the list.
    virtual void OnSecretFieldCompacted(std::string_view /*field*/, const std::vector<bool>* /*kept*/) {}

    // Refuses a template that lacks what the game relies on, with an error that names the field.
    void Require(bool holds, std::string_view field, std::string_view expectation) const;
    void Require(const Ref<Sprite>& sprite, std::string_view field) const { Require(!!sprite, field, "a picture"); }
    void Require(const Ref<Template>& source, std::string_view field) const { Require(!!source, field, "a template"); }
    // A template that PlayEffect can play; one of another kind would stop the game at its first use.
    void RequireEffect(const Ref<Template>& effectTemplate, std::string_view field) const;
    // What RevealAndClaim needs, checked at the start, so that a game that could not end is never started.
    void RequireReveal(const Ref<Template>& popEffectTemplate, std::string_view field) const;
    template <class T>
    void Require(const std::vector<T>& list, std::string_view field) const
    {
        Require(!list.empty(), field, "at least one entry");
        if constexpr (std::is_same_v<T, Ref<Sprite>>)
            for (const T& sprite : list)
                Require(!!sprite, field, "a picture in every entry");
    }

    // The reward and the end
    const Sprites& ItemSprites() const { return _itemSprites; }
    Ref<Sprite> RewardSprite() const { return _rewardSprite; }
    bool ForceReveal() const { return _forceReveal; }
    RewardReveal& RevealReward(Ref<Template> popEffectTemplate, Vec2 at);
    // Reveals the reward and claims it once it has been shown. Nothing without a reward or while a reveal runs.
    void RevealAndClaim(Ref<Template> popEffectTemplate, Vec2 at);
    bool HasSpecial() const { return !!_special; }
    // The host tears the game down within this call.
    void ClaimReward();
    // Ends without a reward, `delay` seconds from now. Nothing after a claim or an earlier Finish.
    void Finish(float delay);
    Routine FinishAfterReveal(float delay);

    // Hints
    bool NeedsTapHint() const;
    void MarkHintShown();
    UITapHint& ShowTapHint(Node& follow);
    UITapHint& ShowDragHint(Node& follow);
    void HideTapHint();
    // The first-time hint of the balloon games: spawns one piece and points at it until it pops or is gone.
    Routine TapHintRoutine(std::function<CelebrationBalloon&()> spawn);

    // The stage
    void FillParent();
    // Makes the whole stage receive presses and drags.
    void AddTouchSurface();
    Vec2 Size() const;
    // The usable height, which exceeds Size().y when both the screen and the background are taller than 16:9.
    float ScreenTop() const { return _frame ? _fitCardHeight : Size().y; }
    Vec2 OnStage(Vec2 fraction) const { return fraction * Size(); }
    // Clamped to the stage.
    Vec2 ToLocal(const PointerEvent& event) const;
    Vec2 ToWorld(Vec2 at) const;
    // Around the back button and the small play button.
    Rectangle HudRect() const;
    // The part of the stage, up to ScreenTop, that lies on the screen.
    Rectangle Seen() const;
    // Fractions of the stage's width taken across the part of it that lies on the screen instead, for a game that
    // plays wherever the child can see; unchanged where the whole width shows, as on a landscape screen.
    Vec2 AcrossSeen(Vec2 fraction) const;
    Rectangle AcrossSeen(Rectangle fractions) const;
    // The screen shows the stage from edge to edge, as it does when held sideways.
    bool ShowsWholeWidth() const;
    // The left and right edges of the part of the stage that lies on the screen, each drawn in by `inset`: where
    // something as wide as twice that may go. Where the part is narrower, its middle.
    Vec2 SeenSpan(float inset = 0) const;
    Vec2 ClearOfHud(Vec2 at, float radius) const;
    // A loose grid, as fractions of the stage, in an order that keeps successive slots far apart.
    std::vector<Vec2> MakeHoverSlots(int count, bool fromTop, const Rectangle& area = HoverArea) const;
    static void SpreadByX(std::vector<Vec2>& slots, int from);
    // Far from the last few picks.
    float PickLaunchX(float min, float max);

    // Things on the stage
    // Covers the stage with the StageBackground, behind everything else, and tells where that lies.
    Rectangle MakeBackdrop(std::string name);
    Image& MakeImage(std::string name, Ref<Sprite> sprite, Color color, Vec2 size, Vec2 position);
    // A pooled picture, or for scenery an unpooled one, that is freed with the game at the latest.
    UIPooledImage& Place(Ref<Sprite> sprite, Color color, Vec2 size, Vec2 at, bool scenery = false);
    // Empties the handle too.
    void Free(Ref<UIPooledImage>& image);
    // Ages the pictures, frees those whose life is over, and calls `show(picture, progress)` for the others.
    template <class Show>
    void AgeFleeting(std::vector<Fleeting>& pictures, float dt, Show show)
    {
        for (Fleeting& picture : pictures) {
            picture.Age += dt;
            if (picture.Age < picture.Life)
                show(picture, picture.Age / picture.Life);
            else
                Free(picture.Image);
        }
        std::erase_if(pictures, [](const Fleeting& picture) { return !picture.Image; });
    }
    // An empty node for a hint to follow.
    Node& MakeAnchor(Vec2 at);
    CelebrationSparkles& MakeSparkles(Ref<Sprite> sprite, Color color);
    // Advances every set that MakeSparkles made.
    void UpdateSparkles(float dt);
    static void BringToFront(Node& child) { child.SetAsLastSibling(); }
    PooledParticleEffect& PlayEffect(Ref<Template> effectTemplate, Vec2 at, float size, Color tint = Color::White,
                                     float designSize = PooledParticleEffect::DesignSize);
    void MoveEffect(PooledParticleEffect& effect, Vec2 at);
    void PlaySwapBurst(Ref<Template> burstTemplate, Vec2 at, float size, Node& behind);

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CelebrationFitWatcher;

    void CompactSecretField(const std::string& name, Sprites& list, const std::vector<bool>& kept,
                            const Sprites& fallback);
    void BlurScene();
    Routine FadeSceneBlur(float to);
    Routine FadeOutAndFinish(float delay);
    const std::string& CachedHintKey() const;
    Vec2 CoverSize(Vec2 area) const;
    void FitToBackground();
    void BuildFrame();
    void PlaceCard();
    // The buttons' rectangle in the parent's, from its bottom left.
    Rectangle HudOnScreen() const;
    void RefitIfResized();
    Vec2 FromWorld(Vec2 world) const;
    static void PutOnStage(Node& node, Vec2 at);

    float _afterHintDelay = 0.6f;
    // The part of the stage's width, in fractions of it, that a screen held upright must show.
    Vec2 _playSpan{0, 1};
    Ref<Template> _rewardRevealTemplate;
    std::vector<SecretSpriteSlot> _secretSprites;

    Sprites _itemSprites;
    Ref<Sprite> _rewardSprite;
    bool _forceReveal = false;
    std::function<void()> _onRewardClaimed;
    bool _ending = false;
    RoutineHandle _finishing;
    RoutineHandle _blurringIn;
    Ref<RewardReveal> _special;
    Ref<CanvasGroup> _sceneBlur;
    std::vector<std::string> _heldScenes;

    Ref<UITapHint> _tapHint;
    mutable std::string _hintKey;

    Ref<Node> _frame;
    Vec2 _fitCover;
    float _fitCardHeight = 0;
    Vec2 _fitScreen;
    Rectangle _fitHud;
    std::vector<float> _recentLaunchX;

    std::vector<Ref<UIPooledImage>> _images;
    std::vector<Ref<Node>> _anchors;
    std::list<CelebrationSparkles> _sparkles;
};
