#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/faults.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr int kWidth = 400;  // wider than the game, which is letterboxed
constexpr int kHeight = 585;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class DisplayTest : public testing::Test {
protected:
    static SpriteRenderer& AddBox(Vec2 center, Vec2 size, Color color) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(center);
        SpriteRenderer& box = object.Add<SpriteRenderer>();
        box.size = size;
        box.color = color;
        return box;
    }

    static Image& AddImage(SceneObject& parent, Vec2 size, Color color) {
        SceneObject& object = parent.AddChild("Image");
        object.Add<UiRect>().SetSize(size);
        Image& image = object.Add<Image>();
        image.color = color;
        return image;
    }

    void Draw(Pixels window = {kWidth, kHeight}) { Draw(display, window); }
    void Draw(Display& with, Pixels window = {kWidth, kHeight}) {
        const int faults = Faults::Count();
        engine.Step(1.0f / 60, [&] { with.Draw(window.x, window.y); });
        EXPECT_EQ(Faults::Count(), faults);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    // The whole window, drawn by `with`.
    std::vector<std::uint32_t> Picture(Display& with, Pixels window = {kWidth, kHeight}) {
        engine.Step(1.0f / 60, [&] { with.Draw(window.x, window.y); });
        std::vector<std::uint32_t> pixels(window.x * window.y);
        glReadPixels(0, 0, window.x, window.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static Color ColorAt(Vec2 world, Pixels window = {kWidth, kHeight}) {
        const Pixels pixel(Vec2(window) / 2.0f + world * (static_cast<float>(window.y) / 10.0f));
        std::uint8_t rgba[4];
        glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f};
    }

    static testing::AssertionResult Shows(Vec2 world, Color expected, Pixels window = {kWidth, kHeight}) {
        const Color seen = ColorAt(world, window);
        if (Distance({seen.r, seen.g, seen.b}, {expected.r, expected.g, expected.b}) < 0.03f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << seen.ToHex() << " in place of " << expected.ToHex();
    }

    // How many pixels of two pictures differ, and by how many steps of a channel at most.
    static std::pair<int, int> Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int pixels = 0, steps = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(
                    most, std::abs(static_cast<int>(a[i] >> shift & 255) - static_cast<int>(b[i] >> shift & 255)));
            pixels += most > 0;
            steps = std::max(steps, most);
        }
        return {pixels, steps};
    }

    OffscreenContext context{kWidth, kHeight};
    Display display;
    Engine engine;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(DisplayTest, SortsByLayerThenOrderThenAgeInsideTheLetterbox) {
    AddBox({0, 0}, {1, 1}, kRed).sortingLayer = SortingLayer{1};
    AddBox({0, 0}, {2, 2}, kGreen).sortingOrder = 5;
    AddBox({0, 0}, {20, 20}, kWhite);
    AddBox({0, 0}, {3, 3}, kBlue);
    AddBox({0, 0}, {20, 20}, kBlack).SetEnabled(false);
    Draw();

    EXPECT_TRUE(Shows({0, 0}, kRed));
    EXPECT_TRUE(Shows({0.75f, 0}, kGreen));
    EXPECT_TRUE(Shows({1.25f, 0}, kBlue));
    EXPECT_TRUE(Shows({2.2f, 0}, kWhite));
    EXPECT_TRUE(Shows({2.4f, 0}, kBlack));
}

TEST_F(DisplayTest, ShadesByMaterial) {
    const struct {
        const char* name;
        Material material;
        Color topLeft;
        Color bottomRight;
    } cases[] = {
        {"half opaque", {.opacity = 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}},
        {"additive", {.additive = true}, {1, 0, 1}, {1, 0, 1}},
        {"hit", {.hitBlend = 1, .hitColor = kGreen}, kGreen, kGreen},
        {"grey", {.greyscale = true}, kWhite.Scaled(0.3f), kWhite.Scaled(0.3f)},
        {"top cut", {.clipUp = 0.5f}, kBlue, kRed},
        {"right cut", {.clipRight = 0.5f}, kRed, kBlue},
        {"half a turn", {.radialFill = 0.5f}, kBlue, kRed},
    };
    camera.background = kBlue;
    SpriteRenderer& box = AddBox({0, 0}, {2, 2}, kRed);
    for (const auto& [name, material, topLeft, bottomRight] : cases) {
        box.material = material;
        Draw();
        EXPECT_TRUE(Shows({-0.5f, 0.5f}, topLeft)) << name;
        EXPECT_TRUE(Shows({0.5f, -0.5f}, bottomRight)) << name;
    }
}

// Sprites that need the effects shader take the plain ones between them into their call, which must not show.
TEST_F(DisplayTest, APlainSpriteLooksTheSameInTheCallOfEffects) {
    const struct {
        const char* name;
        Material material;
    } cases[] = {
        {"plain", {}},
        {"half opaque", {.opacity = 0.5f}},
        {"half hit", {.hitBlend = 0.5f, .hitColor = kGreen}},
        {"additive", {.additive = true}},
    };
    camera.background = kBlue;
    SpriteRenderer& plain = AddBox({0, 0}, {1, 1}, kRed);
    SpriteRenderer& before = AddBox({-2, 0}, {1, 1}, kWhite);
    SpriteRenderer& after = AddBox({2, 0}, {1, 1}, kWhite);
    before.sortingOrder = -1;
    after.sortingOrder = 1;
    before.material = after.material = {.greyscale = true};
    for (const auto& [name, material] : cases) {
        plain.material = material;
        before.SetEnabled(false);
        after.SetEnabled(false);
        Draw();
        const std::string alone = ColorAt({0, 0}).ToHex();

        before.SetEnabled(true);
        after.SetEnabled(true);
        Draw();
        EXPECT_EQ(display.LastFrame().drawCalls, 1) << name;
        EXPECT_EQ(ColorAt({0, 0}).ToHex(), alone) << name;
    }
}

TEST_F(DisplayTest, ACanvasClipsAndFadesTurnedImagesInOneCall) {
    SceneObject& window = Canvas::CreateScreen("Screen", {}).Object().AddChild("Window");
    window.Add<UiRect>().SetSize({468, 468});  // two world units
    window.Add<ClipRect>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    AddImage(window, {600, 600}, kRed).Object().SetAngle(45);
    AddBox({0, 3}, {1, 1}, kGreen);
    Draw();

    EXPECT_TRUE(Shows({0.9f, 0}, kRed.Scaled(0.5f)));
    EXPECT_TRUE(Shows({-0.7f, 0.9f}, kRed.Scaled(0.5f)));
    EXPECT_TRUE(Shows({1.1f, 0}, kBlack));
    EXPECT_TRUE(Shows({0, 3}, kGreen));
    EXPECT_EQ(display.LastFrame().drawCalls, 1);
}

// Also under a main scene that a software renderer draws upside down, in a window of an even height.
TEST_F(DisplayTest, ACameraPictureIsUprightLeavesOutTheScreenAndFreezesWhenDisabled) {
    Camera& second = SceneObject::Create("Second").Add<Camera>();
    second.pictureSize = {468, 468};
    second.halfHeight = 1;
    second.background = kBlue;
    second.Object().SetPosition({0, 3});
    SpriteRenderer& box = AddBox({0, 3.5f}, {2, 1}, kRed);
    SceneObject& screen = Canvas::CreateScreen("Screen", SortingLayer{1}).Object();
    AddImage(screen, {1080, 2340}, kWhite);
    AddImage(screen, second.pictureSize, kWhite).sprite = second.Picture();
    for (const Pixels& window : {Pixels(kWidth, kHeight), Pixels(kWidth, kHeight - 1)}) {
        second.SetEnabled(true);
        box.color = kRed;
        Draw(window);
        EXPECT_EQ(display.LastFrame().upsideDown,
                  display.SparesTheRenderer() && CanDrawUpsideDown() && window.y % 2 == 0);
        EXPECT_TRUE(Shows({0, 0.5f}, kRed, window)) << window.y;
        EXPECT_TRUE(Shows({0, -0.5f}, kBlue, window)) << window.y;

        second.SetEnabled(false);
        box.color = kGreen;
        Draw(window);
        EXPECT_TRUE(Shows({0, 0.5f}, kRed, window)) << window.y;
    }
}

TEST_F(DisplayTest, SpritesWithDifferentMaterialsShareOneCall) {
    for (int i = 0; i < 2000; ++i) {
        const float share = i / 2000.0f;
        SpriteRenderer& box = AddBox({0, share}, {0.2f, 0.2f}, kRed);
        box.sprite = i % 3 ? "icons/bolt" : "currency/coin";
        box.material = {
            .additive = i % 2 == 0, .glow = share, .hitBlend = share, .greyscale = i % 5 == 0, .clipUp = share / 2};
    }
    Draw();
    EXPECT_EQ(display.LastFrame().quads, 2000);
    EXPECT_EQ(display.LastFrame().drawCalls, 1);
}

TEST_F(DisplayTest, BloomLightsTheSurroundingsButNotAButtonsLabel) {
    AddBox({0, 0}, {2.2f, 0.7f}, kGreen);
    AddBox({0, 0}, {0.8f, 0.1f}, kBlack);
    BloomVolume& volume = camera.Object().Add<BloomVolume>();
    Draw();
    EXPECT_GT(ColorAt({0, 0.42f}).g, 0.08f);
    EXPECT_TRUE(Shows({0, 0}, kBlack));

    volume.weight = 0;
    Draw();
    EXPECT_TRUE(Shows({0, 0.42f}, kBlack));
}

// What the display spares a software renderer must not show.
TEST_F(DisplayTest, ASoftwareRendererIsSparedWithoutChangingThePicture) {
    Display sparing(true), everything(false);
    EXPECT_TRUE(sparing.SparesTheRenderer());
    EXPECT_FALSE(everything.SparesTheRenderer());
    EXPECT_EQ(display.SparesTheRenderer(),
              SoftwareRenderer::Names(reinterpret_cast<const char*>(glGetString(GL_RENDERER))));

    camera.Object().Add<BloomVolume>();
    AddBox({0, 0}, {2.2f, 0.7f}, kGreen);
    AddBox({0.5f, 1}, {3, 3}, kRed.WithAlpha(0.4f)).sprite = "ui/nebula";
    AddBox({-1, -2}, {1, 1}, kWhite).material = {.radialFill = 0.7f};
    // Large pictures that are mostly empty are drawn only where they show anything, in pieces that meet without a seam.
    AddBox({-1.5f, 2}, {5, 5}, kWhite.WithAlpha(0.8f)).sprite = "road/dust";
    AddBox({1, 2}, {3.5f, 4}, kBlue.WithAlpha(0.7f)).sprite = "ui/outline";  // a nine-slice
    const std::vector<std::uint32_t> expected = Picture(everything);
    const double pixels = everything.LastFrame().pixels;
    EXPECT_EQ(Picture(sparing), expected);
    EXPECT_EQ(everything.LastFrame().glowingRectangles, -1);
    EXPECT_GT(sparing.LastFrame().glowingRectangles, 0);  // the glow is laid over the bright parts alone
    EXPECT_LT(sparing.LastFrame().pixels, pixels / 2);
    EXPECT_FALSE(sparing.LastFrame().upsideDown);

    // A picture of an even height is drawn upside down, as the window keeps its rows, and copied there as it stands.
    // No edge moves, not even the outline's one-pixel lines; the pictures and the glow are sampled at mirrored points,
    // which rounds a step differently here and there. Only the hard edge where the radial fill starts may fall the
    // other way, as it runs through the middle of a column of pixels here: half the box's height of them at most.
    const Pixels even{kWidth, kHeight - 1};
    const std::vector<std::uint32_t> turned = Picture(sparing, even), upright = Picture(everything, even);
    EXPECT_EQ(sparing.LastFrame().upsideDown, CanDrawUpsideDown());
    EXPECT_FALSE(everything.LastFrame().upsideDown);
    EXPECT_LT(Differences(turned, upright).first, kWidth * kHeight / 100);
    int farOff = 0;
    for (std::size_t i = 0; i < turned.size(); ++i) farOff += Differences({turned[i]}, {upright[i]}).second > 2;
    EXPECT_LE(farOff, kHeight / 10 / 2);

    // Repeats are drawn as plain pictures, which the plain shader rounds a little differently, but no more.
    SpriteRenderer& tiled = AddBox({0.3f, -1}, {4, 7}, kGreen.WithAlpha(0.6f));
    tiled.sprite = "road/dust";
    tiled.material = {.tiling = {1.7f, 2.4f}, .offset = {0.3f, -0.6f}};
    const auto [differing, steps] = Differences(Picture(sparing), Picture(everything));
    EXPECT_LT(differing, 20);
    EXPECT_LE(steps, 1);
}

// Large quads without a picture (veils, dimmers) are drawn without reading the white texel, in calls of their own,
// and look the same, in the same order, whatever their colours and material.
TEST_F(DisplayTest, ASoftwareRendererDrawsLargeQuadsWithoutAPictureWithoutReadingATexture) {
    Display sparing(true), everything(false);
    camera.Object().Add<BloomVolume>();
    camera.background = kBlue.Scaled(0.2f);
    AddBox({0.5f, 1}, {3, 3}, kRed.WithAlpha(0.4f)).sprite = "ui/nebula";
    AddBox({0, 0}, {2.2f, 0.7f}, kGreen);
    SpriteRenderer& glowing = AddBox({-0.5f, -1}, {3, 2}, kRed.WithAlpha(0.6f));
    glowing.material = {.glow = 40, .glowColor = kGreen};

    SceneObject& screen = Canvas::CreateScreen("Screen", SortingLayer{1}).Object();
    AddImage(screen, {1080, 2340}, kBlack.WithAlpha(0.5f));  // a popup's dimmer
    AddImage(screen, {700, 900}, kWhite.WithAlpha(0.3f)).material = {.hitBlend = 0.4f, .hitColor = kGreen};
    Image& turned = AddImage(screen, {600, 600}, kRed.WithAlpha(0.7f));
    turned.material = {.additive = true};
    turned.Object().SetAngle(30);
    SceneObject& window = screen.AddChild("Window");
    window.Add<UiRect>().SetSize({900, 500});
    window.Add<ClipRect>();
    AddImage(window, {1000, 450}, kBlue.WithAlpha(0.8f)).material = {.ghostBlend = 0.5f};
    AddImage(screen, {40, 40}, kGreen);                          // too small for a call of its own
    AddImage(screen, {300, 300}, kWhite).sprite = "icons/bolt";  // over the veil
    SceneObject& veil = screen.AddChild("Veil");                 // the tutorial's, with a hole around the bolt
    veil.Add<UiRect>().SetSize({1080, 2340});
    CutOutMask& mask = veil.Add<CutOutMask>();
    mask.color = Color::Hex(0x102030, 0.6f);
    mask.hole = window.Get<UiRect>();

    const std::vector<std::uint32_t> expected = Picture(everything);
    // Only the bolt, which is drawn only where it holds anything, may round a step differently here and there.
    const auto [differing, steps] = Differences(Picture(sparing), expected);
    EXPECT_LT(differing, 10);
    EXPECT_LE(steps, 1);
    EXPECT_EQ(everything.LastFrame().solidQuads, 0);
    EXPECT_EQ(sparing.LastFrame().solidQuads, 7);
}

// Small pictures are drawn only over their texels that hold anything, and the neighbours that the samples blend with
// them: thin sparks turned every way, flipped, cut by their material, with effects that depend on where a pixel lies in
// the whole picture. The parts interpolate the corners' values a little differently, which rounds a step differently
// here and there, but a cut too close would leave out a streak's edge, and a ribbon that is no parallelogram would
// bend.
TEST_F(DisplayTest, ASoftwareRendererDrawsSmallPicturesOnlyWhereTheyHoldAnything) {
    Display sparing(true), everything(false);
    camera.background = kBlue.Scaled(0.2f);
    for (int i = 0; i < 60; ++i) {
        const float width = 0.1f + 0.04f * static_cast<float>(i % 9);  // 6 to 25 pixels across
        const Color color = Color::FromHsv({static_cast<float>(i) / 60, 0.6f, 1}).WithAlpha(0.9f);
        SpriteRenderer& spark =
            AddBox({-2 + 0.36f * static_cast<float>(i % 12), -4 + 1.1f * static_cast<float>(i / 12)},
                   {width, width * 1.6f}, color);
        spark.sprite = i % 4 == 3 ? "effects/dash" : "effects/spark";  // hard edges all round, or a fading tail
        spark.Object().SetAngle(static_cast<float>(i) * 37.3f);
        spark.flipX = i % 3 == 0;
        spark.flipY = i % 5 == 0;
        spark.material = {
            .additive = i % 4 == 1, .hitBlend = i % 7 == 2 ? 0.5f : 0, .clipDown = i % 11 == 3 ? 0.3f : 0};
    }
    AddBox({-1, 2}, {1.5f, 2.4f}, kWhite).sprite = "effects/spark";  // upright, and in the plain shader
    SpriteRenderer& filling = AddBox({1, 2}, {1.4f, 2.2f}, kGreen);
    filling.sprite = "effects/spark";
    filling.Object().SetAngle(25);
    filling.material = {.shineOn = true, .shineLocation = 0.5f, .shineColor = kRed, .radialFill = 0.6f};
    SpriteRenderer& dash = AddBox({0, -1.5f}, {1.8f, 1.8f}, kWhite.WithAlpha(0.6f));
    dash.sprite = "effects/dash";
    dash.Object().SetAngle(100);
    SpriteRenderer& glow = AddBox({0, 0.5f}, {1.2f, 1.2f}, kRed.WithAlpha(0.7f));
    glow.sprite = "effects/glow";
    glow.Object().SetAngle(30);
    LineRenderer& bent = SceneObject::Create("Bent").Add<LineRenderer>();
    bent.points = {{-2, 3.2f}, {0, 4.6f}, {2, 3.2f}};
    bent.width = 1.2f;
    bent.sprite = "effects/spark";
    bent.color = kWhite.WithAlpha(0.8f);

    const std::vector<std::uint32_t> expected = Picture(everything);
    const double pixels = everything.LastFrame().pixels;
    const std::vector<std::uint32_t> spared = Picture(sparing);
    EXPECT_LT(Differences(spared, expected).first, 40);
    // A part's sides lie on the whole quad's own to within the renderer's grid of vertices, so a pixel whose centre
    // lies on a side, within a hard edge of the picture, may fall the other way.
    int farOff = 0;
    for (std::size_t i = 0; i < spared.size(); ++i) farOff += Differences({spared[i]}, {expected[i]}).second > 2;
    EXPECT_LE(farOff, 2);
    EXPECT_LT(sparing.LastFrame().pixels, pixels * 0.6);
}

// A window taller than a phone's screen costs a software renderer no more than the phone's screen: the picture is
// drawn at that size and enlarged. A GPU draws it at the window's own size.
TEST(TallWindowTest, ASoftwareRendererDrawsAPhonesPictureAndEnlargesIt) {
    constexpr Pixels kWindow{700, 1400};  // the game fills its height
    OffscreenContext context{kWindow.x, kWindow.y};
    Engine engine;
    SceneObject::Create("Camera").Add<Camera>().background = kBlue;
    SceneObject& box = SceneObject::Create("Box");
    SpriteRenderer& sprite = box.Add<SpriteRenderer>();
    sprite.size = Vec2(1);  // 140 pixels wide at the window's size
    sprite.color = kRed;

    const struct {
        bool software;
        Pixels picture;
    } cases[] = {
        {false, {646, 1400}},
        {true, {540, SoftwareRenderer::kTallestScreen}},
    };
    for (const auto& [software, picture] : cases) {
        Display display(software);
        engine.Step(1.0f / 60, [&] { display.Draw(kWindow.x, kWindow.y); });
        EXPECT_EQ(display.LastFrame().picture, picture) << software;
        const auto colorAt = [](int x, int y) {
            std::uint8_t rgba[4];
            glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            return Color(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f).ToHex();
        };
        EXPECT_EQ(colorAt(kWindow.x / 2 + 60, kWindow.y / 2 - 60), kRed.ToHex()) << software;
        EXPECT_EQ(colorAt(kWindow.x / 2 + 80, kWindow.y / 2), kBlue.ToHex()) << software;
        EXPECT_EQ(colorAt(10, kWindow.y / 2), kBlack.ToHex()) << software;  // the letterbox
    }
}

// A nebula that moves only when it is told to.
struct Drifting : Backdrop {
    Vec2 travel;

    void Draw(DrawList& list) override {
        const Vec2 place = Place(list);
        const Vec2 low = place - Vec2(1.5f, 2), high = place + Vec2(2.5f, 2);
        list.Picture("ui/nebula", {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, color, material);
    }
    Vec2 Travel() const override { return travel; }
};

TEST_F(DisplayTest, ASoftwareRendererKeepsTheBackdropUntilItChangesEnoughToShow) {
    Display sparing(true), everything(false);
    camera.Object().Add<BloomVolume>();
    camera.background = kBlue.Scaled(0.2f);
    Drifting& nebula = SceneObject::Create("Nebula").Add<Drifting>();
    AddBox({0, 0}, {2.2f, 0.7f}, kGreen);
    const struct {
        const char* name;
        Vec2 travel;
        Color color;
        int drawn;  // on the sparing display
    } steps[] = {
        {"first frame", {0, 0}, kRed.WithAlpha(0.4f), 1},
        {"standing still", {0, 0}, kRed.WithAlpha(0.4f), 0},
        {"a hundredth of a pixel", {0, 0.0002f}, kRed.WithAlpha(0.4f), 0},
        {"nearly two pixels", {0.03f, -0.02f}, kRed.WithAlpha(0.4f), 1},
        {"another colour", {0.03f, -0.02f}, kWhite.WithAlpha(0.4f), 1},
    };
    for (const auto& [name, travel, color, drawn] : steps) {
        nebula.travel = travel;
        nebula.color = color;
        const std::vector<std::uint32_t> expected = Picture(everything);
        const std::vector<std::uint32_t> spared = Picture(sparing);
        EXPECT_EQ(sparing.LastFrame().backdropsDrawn, drawn) << name;
        EXPECT_EQ(everything.LastFrame().backdropsDrawn, 0) << name;
        if (drawn) {
            EXPECT_TRUE(spared == expected) << name;
        }
    }

    // Under anything else it is drawn with the rest in every frame.
    AddBox({0, 0}, {20, 20}, kBlack.WithAlpha(0.5f)).sortingLayer = SortingLayer{0};
    nebula.sortingLayer = SortingLayer{1};
    EXPECT_TRUE(Picture(sparing) == Picture(everything));
    EXPECT_EQ(sparing.LastFrame().backdropsDrawn, 0);
}

// From one frame to the next, a software renderer draws anew only the cells of the scene where its quads differ, or
// where another camera's picture shows, and each frame looks as the first frame of another display would.
TEST_F(DisplayTest, ASoftwareRendererDrawsAnewOnlyWhatChanged) {
    camera.Object().Add<BloomVolume>();
    camera.background = kBlue.Scaled(0.2f);
    Drifting& nebula = SceneObject::Create("Nebula").Add<Drifting>();
    nebula.color = kRed.WithAlpha(0.4f);
    SpriteRenderer& moving = AddBox({-1, -2}, {0.4f, 0.4f}, kGreen);
    SpriteRenderer& under = AddBox({1, 1}, {1, 1}, kWhite);
    under.sprite = "ui/card";  // a nine-slice
    SpriteRenderer& fill = AddBox({-1, 2}, {1, 1}, kWhite);
    fill.material = {.radialFill = 0.5f};                                     // by the effects shader
    SpriteRenderer& veil = AddBox({0, 0}, {20, 20}, kBlack.WithAlpha(0.5f));  // without a picture, cut to the cells
    veil.sortingOrder = 10;
    SpriteRenderer& over = AddBox({1.3f, 1.3f}, {0.6f, 0.6f}, kRed);
    over.sortingOrder = 20;
    SpriteRenderer& beside = AddBox({1.6f, 1.3f}, {0.6f, 0.6f}, kGreen);
    beside.sortingOrder = 21;

    Camera& second = SceneObject::Create("Second").Add<Camera>();
    second.pictureSize = {200, 200};
    second.halfHeight = 1;
    second.Object().SetPosition({0, 40});
    SpriteRenderer& seenBySecond = AddBox({0, 40}, {1, 1}, kRed);
    SceneObject& screen = Canvas::CreateScreen("Screen", SortingLayer{1}).Object();
    AddImage(screen, second.pictureSize, kWhite).sprite = second.Picture();
    second.SetEnabled(false);

    const struct {
        const char* name;
        std::function<void()> change;
        double fewest, most;  // of the scene's pixels drawn anew
    } steps[] = {
        {"the first frame",
         [&] {
             moving.SetEnabled(true);
             moving.Object().SetPosition({-1, -2});
             under.color = kWhite;
             fill.material.radialFill = 0.5f;
             second.SetEnabled(false);
             seenBySecond.Object().SetPosition({0, 40});
             nebula.travel = {};
         },
         1, 1},
        {"nothing changes", [] {}, 0, 0},
        {"a box moves",
         [&] {
             moving.Object().SetPosition({-0.9f, -2.03f});
         },
         0.001, 0.02},
        {"a picture under the veil changes colour", [&] { under.color = kGreen; }, 0.01, 0.06},
        {"the radial fill grows", [&] { fill.material.radialFill = 0.8f; }, 0.01, 0.06},
        {"a box goes", [&] { moving.SetEnabled(false); }, 0.001, 0.02},
        {"two boxes change places in the order", [&] { std::swap(over.sortingOrder, beside.sortingOrder); }, 1, 1},
        {"another camera starts to draw", [&] { second.SetEnabled(true); }, 0.01, 0.1},
        {"what the other camera sees moves",
         [&] {
             seenBySecond.Object().SetPosition({0.2f, 40});
         },
         0.01, 0.1},
        {"the backdrop moves",
         [&] {
             nebula.travel = {0.3f, 0};
         },
         1, 1},
    };
    // A picture of an even height is drawn upside down, and its backdrop read so.
    for (const Pixels& window : {Pixels(kWidth, kHeight), Pixels(kWidth, kHeight - 1)}) {
        Display sparing(true);
        for (const auto& [name, change, fewest, most] : steps) {
            change();
            const std::vector<std::uint32_t> seen = Picture(sparing, window);
            const double drawnAnew = sparing.LastFrame().drawnAnew;
            EXPECT_GE(drawnAnew, fewest) << name << " " << window.y;
            EXPECT_LE(drawnAnew, most) << name << " " << window.y;
            Display first(true);
            EXPECT_TRUE(seen == Picture(first, window)) << name << " " << window.y;
            EXPECT_EQ(first.LastFrame().drawnAnew, 1) << name;
        }
        EXPECT_EQ(sparing.LastFrame().upsideDown, CanDrawUpsideDown() && window.y % 2 == 0);
    }
}

// A backdrop over other renderers is drawn with them, where it was drawn last until its move shows: then its quads stay
// the same, and so does the picture.
TEST_F(DisplayTest, ASoftwareRendererHoldsABackdropOverOthersUntilItsMoveShows) {
    camera.background = kBlue.Scaled(0.2f);
    Drifting& under = SceneObject::Create("Nebula").Add<Drifting>();
    under.color = kRed.WithAlpha(0.4f);
    AddBox({0, 0}, {2.2f, 0.7f}, kGreen);
    Drifting& over = SceneObject::Create("Haze").Add<Drifting>();
    over.color = kWhite.WithAlpha(0.3f);
    over.sortingLayer = SortingLayer{1};
    const float pixel = 10.0f / kHeight;  // in world units
    Display sparing(true);
    const std::vector<std::uint32_t> first = Picture(sparing);
    over.travel = {0.2f * pixel, 0};
    EXPECT_TRUE(Picture(sparing) == first);
    EXPECT_EQ(sparing.LastFrame().drawnAnew, 0);
    EXPECT_EQ(sparing.LastFrame().backdropsDrawn, 0);

    over.travel = {3 * pixel, 0};
    const std::vector<std::uint32_t> moved = Picture(sparing);
    EXPECT_GT(sparing.LastFrame().drawnAnew, 0.2);
    Display fresh(true);
    EXPECT_TRUE(moved == Picture(fresh));
    Display gpu(false);
    EXPECT_EQ(Differences(moved, Picture(gpu)).first, 0);
}

// A window of a phone's size and wider or taller ones share the picture's size on a software renderer: the first is
// drawn upside down and copied as it stands, the taller one enlarged from a picture the right way up. Whatever the last
// frame left in the window, and whichever way the kept backdrop was drawn, each frame looks as if it were the first.
TEST(TallWindowTest, ASoftwareRendererShowsNothingOfTheLastFrameWhenTheWindowChanges) {
    constexpr Pixels kLargest{700, 1400};
    OffscreenContext context{kLargest.x, kLargest.y};
    Engine engine;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.background = kBlue.Scaled(0.2f);
    Drifting& nebula = SceneObject::Create("Nebula").Add<Drifting>();
    nebula.travel = {0.5f, 1.5f};
    nebula.color = kRed.WithAlpha(0.6f);
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition({1, -2});
    SpriteRenderer& box = object.Add<SpriteRenderer>();
    box.size = Vec2(1);
    box.color = kGreen;

    const auto picture = [&](Display& display, Pixels window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(1, 0, 1, 1);  // what the last frame may have left
        glClear(GL_COLOR_BUFFER_BIT);
        engine.Step(1.0f / 60, [&] { display.Draw(window.x, window.y); });
        std::vector<std::uint32_t> pixels(window.x * window.y);
        glReadPixels(0, 0, window.x, window.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const struct {
        Pixels window;
        bool upsideDown;
        Vec2 box;
        int enlargedRectangles;  // -1: not enlarged; 1: all of it
    } frames[] = {
        {{540, SoftwareRenderer::kTallestScreen}, true, {1, -2}, -1},
        {{600, SoftwareRenderer::kTallestScreen}, true, {1, -2}, -1},  // letterboxed
        {kLargest, false, {1, -2}, 1},                                 // letterboxed and enlarged
        {kLargest, false, {-1, -2}, 2},                                // enlarged only where the box was and is
        {kLargest, false, {-1, -2}, 0},
        {{540, SoftwareRenderer::kTallestScreen}, true, {1, -2}, -1},  // the box moves while it is not enlarged
        {kLargest, false, {1, -2}, 1},
    };
    Display display(true);
    for (const auto& [window, upsideDown, at, enlargedRectangles] : frames) {
        object.SetPosition(at);
        const std::vector<std::uint32_t> seen = picture(display, window);
        if (enlargedRectangles >= 0) {
            EXPECT_EQ(display.LastFrame().glowingRectangles, enlargedRectangles) << at.x;
        }
        EXPECT_EQ(display.LastFrame().picture, Pixels(540, SoftwareRenderer::kTallestScreen));
        EXPECT_EQ(display.LastFrame().upsideDown, upsideDown && CanDrawUpsideDown()) << window.x << "x" << window.y;
        Display first(true);
        EXPECT_TRUE(seen == picture(first, window)) << window.x << "x" << window.y;
        if (window.x > 540) {
            EXPECT_EQ(seen[window.y / 2 * window.x] & 0xFFFFFF, 0u) << window.x << "x" << window.y;  // the letterbox
        }
    }
}

TEST_F(DisplayTest, AFullAtlasStartsAgainWithoutSpoilingTheFrame) {
    // Each of these takes a page of its own. Only the first and the last are solid.
    struct HugeGlyphs : Renderer {
        void Draw(DrawList& list) override {
            constexpr int kSide = 1100, kGlyphs = 8;
            for (int i = 0; i < kGlyphs; ++i) {
                const std::vector<std::uint8_t> coverage(kSide * kSide, i == 0 || i == kGlyphs - 1 ? 255 : 0);
                const float y = i - 4;
                list.Glyph(i, {kSide, kSide, coverage.data()}, {Vec2(0, y), {1, y}, {1, y + 1}, {0, y + 1}}, kRed, {});
            }
        }
    };
    SceneObject::Create("Glyphs").Add<HugeGlyphs>();
    AddBox({-1, 0}, {1, 1}, kGreen).sprite = "ui/solid";
    // Over a backdrop, a software renderer keeps the scene's quads before it draws them: those kept when the atlas is
    // emptied are drawn before it is.
    Display sparing(true);
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 2) {
            Drifting& nebula = SceneObject::Create("Nebula").Add<Drifting>();
            nebula.color = kBlack.WithAlpha(0.5f);
            nebula.sortingOrder = -1;
        }
        Draw(frame < 2 ? display : sparing);
        EXPECT_TRUE(Shows({0.5f, -3.5f}, kRed));
        EXPECT_TRUE(Shows({0.5f, 2.5f}, kBlack));
        EXPECT_TRUE(Shows({0.5f, 3.5f}, kRed));
        EXPECT_TRUE(Shows({-1, 0}, kGreen));
    }
}

}  // namespace

// The window may change its size in any frame, down to a few pixels, where the glow has more texels than the screen has
// pixels: the sparing display shows what the other one does at every size. A picture of an even height is drawn upside
// down and may round a step differently.
TEST_F(DisplayTest, ASoftwareRendererShowsTheSamePictureWhateverTheWindowsSize) {
    Display sparing(true), everything(false);
    camera.Object().Add<BloomVolume>();
    camera.background = kBlue.Scaled(0.2f);
    Drifting& nebula = SceneObject::Create("Nebula").Add<Drifting>();
    nebula.color = kRed.WithAlpha(0.4f);
    AddBox({0, 0}, {2.2f, 0.7f}, kGreen);
    const Pixels sizes[] = {{1, 1}, {400, 100}, {7, 585}, {400, 585}, {2, 3}, {399, 584}, {300, 584}, {270, 584}};
    for (int round = 0; round < 2; ++round) {
        for (const Pixels& size : sizes) {
            const std::vector<std::uint32_t> expected = Picture(everything, size);
            const std::vector<std::uint32_t> seen = Picture(sparing, size);
            EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
            const auto [differing, steps] = Differences(seen, expected);
            if (sparing.LastFrame().upsideDown) {
                EXPECT_LT(differing, size.x * size.y / 50) << size.x << "x" << size.y;
                EXPECT_LE(steps, 2) << size.x << "x" << size.y;
            } else {
                EXPECT_EQ(differing, 0) << size.x << "x" << size.y;
            }
            EXPECT_EQ(sparing.LastFrame().upsideDown, CanDrawUpsideDown() && sparing.LastFrame().picture.y % 2 == 0)
                << size.x << "x" << size.y;
            nebula.travel.x += 0.001f;
        }
    }
}
