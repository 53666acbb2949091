#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <stdexcept>
#include <tuple>

#include "engine/input/input.h"
#include "engine/render/backdrop.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/joined_runs.h"
#include "engine/render/painter.h"
#include "engine/render/renderer_registry.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/ui/canvas.h"

namespace {

// Beyond this share of the picture changed, drawing all of it costs less than leaving out the rest.
constexpr double kMostDrawnAnew = 0.6;

// What a camera's picture of its backdrop shows.
struct BackdropLook {
    struct Part {
        const Renderer* renderer;
        std::uint64_t arrival;
        Vec2 place;  // in the view, in world units
        Color color;
        Material material;
    };

    Vec2 viewSize;
    Color background;
    bool upsideDown;
    std::vector<Part> parts;

    // Whether a picture drawn with this look can stand for `now`, whose places may differ by up to `lag`.
    bool StandsFor(const BackdropLook& now, float lag) const {
        const auto same = [lag](const Part& drawn, const Part& part) {
            return drawn.renderer == part.renderer && drawn.arrival == part.arrival &&
                   glm::all(glm::lessThanEqual(glm::abs(drawn.place - part.place), Vec2(lag))) &&
                   drawn.color == part.color && drawn.material == part.material;
        };
        return viewSize == now.viewSize && background == now.background && upsideDown == now.upsideDown &&
               std::ranges::equal(parts, now.parts, same);
    }
};

// The textures of one camera.
struct View {
    View(Camera& camera, Pixels size, int screenHeight, Texture::Order order)
        : camera(camera), scene(size, Texture::Filter::Smooth, order), bloom(size, screenHeight) {
        if (camera.IsMain()) return;
        picture.emplace(size);
        pictureId = camera.Picture().Id();
    }

    Ref<Camera> camera;
    RenderTarget scene;
    Bloom bloom;
    std::optional<RenderTarget> picture;
    int pictureId = 0;
    std::optional<RenderTarget> backdrop;     // on a software renderer, while the camera has a backdrop
    BackdropLook backdropLook;                // what it shows
    bool upsideDown = false;                  // with the window's order of rows, as the software renderer copies it
    Damage damage;                            // since the last frame, for the main camera on a software renderer
    std::optional<RenderTarget> enlarged;     // the scene with its glow, as a window larger than a phone's shows it
    std::vector<std::uint32_t> enlargedGlow;  // the glow that it shows
};

// A renderer's place in the order of drawing.
struct Turn {
    SortingLayer layer;
    int order;
    std::uint64_t arrival;
    Renderer* renderer;
    bool onScreenCanvas;

    bool operator<(const Turn& other) const {
        return std::tie(layer, order, arrival) < std::tie(other.layer, other.order, other.arrival);
    }
};

bool IsOnScreenCanvas(const SceneObject& object) {
    const SceneObject* root = &object;
    while (const Ref<SceneObject> parent = root->Parent()) root = parent.Get();
    return root->Has<Canvas>() && root->Position() == Vec3();
}

}  // namespace

struct Display::Pipeline {
    void Sort();
    View& ViewOf(Camera& camera, Pixels size);
    void DrawScene(View& view);
    std::size_t KeepBackdrop(View& view, Vec2 shake, bool& drawnAnew);
    const std::vector<glm::ivec4>* DrawRecorded(View& view, bool backdropDrawnAnew);
    void DrawWhole(View& view);
    void DrawTurn(const Turn& turn, const Camera& camera, Vec2 shake);
    void DrawCamera(Camera& camera);
    Pixels DrawIntoWindow(bool clear = true) const;  // gives the corner of the game's part
    void PresentWhereItGlows(const View& view);
    void PresentEnlarged(View& view);

    Painter painter;
    BloomShaders bloomShaders;
    Shader present{"pass.vert", "present.frag"};
    Shader presentRectangles{"rectangles.vert", "present.frag"};
    Shader presentEnlarged{"rectangles.vert", "present_enlarged.frag"};
    std::list<View> views;
    std::vector<Turn> turns;
    Pixels window;
    Pixels screen;  // the game's part of the window
    Pixels drawn;   // the size of the game's picture, which a software renderer draws no larger than a phone's screen
    int passes = 0;
    int backdropsDrawn = 0;
    bool software = false;
    bool canDrawUpsideDown = false;
    bool upsideDown = false;                             // the main camera's scene in the last frame
    Texture::Order windowsOrder = Texture::Order::Rgba;  // for the main camera's scene, on a software renderer
    std::vector<std::uint32_t> glowPixels;
    int presentedRectangles = 0;
    const std::vector<glm::ivec4>* lastChanges = nullptr;  // of the scene last drawn, if it was drawn only there
    double drawnAnew = 1;                                  // the share of the main camera's scene
    int atlasEmptyings = 0;                                // when the main camera's scene was last recorded
    std::vector<QuadVertex> restored;                      // quads of the scene's rectangles that are drawn anew
};

namespace {

constexpr int kGlowTile = 2;  // glow texels a side: the tighter, the fewer pixels laid over for more rectangles

// The rectangles of the screen, as corner and extent in the window, whose pixels take any light from the glow. Its
// texture is smaller than the screen and read smoothly, so a pixel also takes light from the texels beside its own.
std::vector<glm::ivec4> GlowingRectangles(const std::vector<std::uint32_t>& glow, Pixels glowSize, Pixels corner,
                                          Pixels screen) {
    constexpr std::uint32_t kColour = 0x00FFFFFF;  // the glow's alpha says nothing of its light
    const Pixels tiles = (glowSize + kGlowTile - 1) / kGlowTile;
    const auto glows = [&](int tileX, int tileY) {
        for (int y = std::max(tileY * kGlowTile - 1, 0); y < std::min((tileY + 1) * kGlowTile + 1, glowSize.y); ++y)
            for (int x = std::max(tileX * kGlowTile - 1, 0); x < std::min((tileX + 1) * kGlowTile + 1, glowSize.x); ++x)
                if (glow[static_cast<std::size_t>(y) * glowSize.x + x] & kColour) return true;
        return false;
    };
    // Rounded out, so that a pixel whose centre lies in a rectangle's texels is in the rectangle even where the glow
    // has more texels than the screen has pixels.
    const auto onScreen = [&](int texel, int axis, bool end) {
        return (std::min(texel, glowSize[axis]) * screen[axis] + (end ? glowSize[axis] - 1 : 0)) / glowSize[axis];
    };

    std::vector<glm::ivec4> rectangles;
    for (const glm::ivec4& run : JoinedRuns(tiles, glows)) {
        const Pixels from(onScreen(run.x * kGlowTile, 0, false), onScreen(run.z * kGlowTile, 1, false));
        const Pixels to(onScreen((run.y + 1) * kGlowTile, 0, true), onScreen((run.w + 1) * kGlowTile, 1, true));
        rectangles.push_back({corner + from, to - from});
    }
    return rectangles;
}

}  // namespace

void Display::Pipeline::Sort() {
    turns.clear();
    for (const auto& [renderer, arrival] : PerLaunch<RendererRegistry>().Renderers()) {
        const bool isCanvas = ComponentQuery::For<Canvas>().Match(*renderer);
        if (!isCanvas && renderer->Object().GetInParents<Canvas>()) continue;
        turns.push_back({renderer->sortingLayer, renderer->sortingOrder, arrival, renderer,
                         isCanvas && IsOnScreenCanvas(renderer->Object())});
    }
    std::sort(turns.begin(), turns.end());
}

View& Display::Pipeline::ViewOf(Camera& camera, Pixels size) {
    views.remove_if([&](const View& view) {
        const bool stale = !view.camera || (view.camera.Get() == &camera && view.scene.Size() != size);
        if (stale) painter.cameraPictures.erase(view.pictureId);
        return stale;
    });
    for (View& view : views)
        if (view.camera.Get() == &camera) return view;

    const Texture::Order order = software && camera.IsMain() ? windowsOrder : Texture::Order::Rgba;
    View& view = views.emplace_back(camera, size, drawn.y, order);
    if (view.picture) painter.cameraPictures[view.pictureId] = &*view.picture;
    return view;
}

void Display::Pipeline::DrawScene(View& view) {
    const Camera& camera = *view.camera;
    const Vec2 shake = camera.ShakeOffset();
    std::size_t first = 0;
    bool backdropDrawnAnew = false;
    if (software) {
        first = KeepBackdrop(view, shake, backdropDrawnAnew);
    } else {
        view.scene.Clear(camera.background);
    }
    // The main camera's scene over a backdrop is compared with the last frame before it is drawn.
    const bool compares = software && camera.IsMain() && view.backdrop;
    if (view.backdrop && !compares) view.backdrop->CopyInto(view.scene);
    if (view.upsideDown) DrawUpsideDown(true);
    if (compares) {
        painter.batch.Record();
        // The atlas may have to be emptied before all of it is recorded: then all that it has is drawn, as it is.
        painter.beforeEmptyingAtlas = [this, &view] {
            DrawWhole(view);
            view.damage.Forget();
        };
    }
    painter.Begin(camera.View(), view.scene.Size());
    painter.holdsBackdrops = compares;
    for (std::size_t i = first; i < turns.size(); ++i) DrawTurn(turns[i], camera, shake);
    painter.End();
    painter.holdsBackdrops = false;
    const std::vector<glm::ivec4>* changed = nullptr;
    if (compares) {
        painter.beforeEmptyingAtlas = nullptr;
        changed = painter.batch.Records() ? DrawRecorded(view, backdropDrawnAnew) : nullptr;
        if (!changed) drawnAnew = 1;
    }
    if (view.upsideDown) DrawUpsideDown(false);
    lastChanges = changed;
}

// Draws the scene that was recorded where it differs from the last frame's, and gives the rectangles drawn anew; or
// draws all of it, and gives none.
const std::vector<glm::ivec4>* Display::Pipeline::DrawRecorded(View& view, bool backdropDrawnAnew) {
    QuadBatch& batch = painter.batch;
    const Pixels size = view.scene.Size();
    view.damage.Compare(batch, size, [this](const Texture* texture) {
        return std::ranges::any_of(painter.cameraPictures,
                                   [&](const auto& picture) { return picture.second == texture; });
    });
    const bool atlasEmptied = atlasEmptyings != painter.AtlasEmptyings();
    atlasEmptyings = painter.AtlasEmptyings();
    const Damage& damage = view.damage;
    if (backdropDrawnAnew || atlasEmptied || damage.All() || damage.Share() > kMostDrawnAnew ||
        !view.scene.TakesDepth()) {
        DrawWhole(view);
        return nullptr;
    }
    drawnAnew = damage.Share();
    if (damage.Rectangles().empty()) {
        batch.DrawRecorded([](const QuadBatch::Call&, int, std::vector<QuadVertex>&) {});
        return &damage.Rectangles();
    }

    // The rectangles drawn anew take the backdrop's pixels back, and a depth of their own: only pixels of that depth
    // are drawn.
    view.backdrop->CopyInto(view.scene, damage.Rectangles(), view.upsideDown);
    const auto toTarget = [&](Pixels pixel) { return Vec2(pixel) / Vec2(size) * 2.0f - 1.0f; };
    restored.clear();
    for (const glm::ivec4& rectangle : damage.Rectangles()) {
        const Vec2 low = toTarget({rectangle.x, rectangle.y});
        const Vec2 high = toTarget({rectangle.x + rectangle.z, rectangle.y + rectangle.w});
        for (const Vec2& corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)})
            restored.push_back({.position = corner, .uv = {}, .multiply = {}, .add = {}});
    }
    view.scene.DrawIntoWithDepth();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    batch.DrawSolid(restored);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_EQUAL);
    glDepthMask(GL_FALSE);

    // Quads that lie on no rectangle are left out, and large quads of one colour are cut to the rectangles.
    const std::vector<QuadVertex>& vertices = batch.RecordedVertices();
    batch.DrawRecorded([&](const QuadBatch::Call& call, int quad, std::vector<QuadVertex>& into) {
        const QuadVertex* corners = &vertices[static_cast<std::size_t>(quad) * 4];
        const glm::vec4 box = Damage::BoxOf(corners, size);
        if (!damage.Touches(box)) return;
        const bool oneColour = std::all_of(corners + 1, corners + 4, [&](const QuadVertex& corner) {
            return corner.multiply == corners[0].multiply && corner.add == corners[0].add;
        });
        const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
        const bool upright =
            a.x != c.x && a.y != c.y &&
            ((b == Vec2(c.x, a.y) && d == Vec2(a.x, c.y)) || (b == Vec2(a.x, c.y) && d == Vec2(c.x, a.y)));
        const Vec2 low = glm::min(a, c), high = glm::max(a, c);
        if (!call.solid || !oneColour || !upright) {
            into.insert(into.end(), corners, corners + 4);
            return;
        }
        for (std::size_t i = 0; i < restored.size(); i += 4) {
            const Vec2 from = glm::max(low, restored[i].position), to = glm::min(high, restored[i + 2].position);
            if (from.x >= to.x || from.y >= to.y) continue;
            for (const Vec2& corner : {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)})
                into.push_back({.position = corner, .uv = {}, .multiply = corners[0].multiply, .add = corners[0].add});
        }
    });
    glDisable(GL_DEPTH_TEST);
    view.scene.DrawInto();
    return &damage.Rectangles();
}

// Draws all that was recorded over the backdrop. A software renderer draws a target without a depth buffer otherwise
// where a tile holds only upright rectangles, which rounds a step differently here and there: so the scene is always
// drawn with the depth buffer that a frame drawn only where it changed needs, whether or not it tests it.
void Display::Pipeline::DrawWhole(View& view) {
    view.backdrop->CopyInto(view.scene);
    if (view.scene.TakesDepth()) view.scene.DrawIntoWithDepth();
    painter.batch.DrawRecorded();
}

// Keeps the camera's background and the backdrops that it draws first in a picture of their own, which fills the scene
// in place of a clear, and gives their number. Only a change that shows draws the picture anew, so that a slow sway
// costs a copy in most frames and the full drawing in a few. Without backdrops, it clears the scene.
std::size_t Display::Pipeline::KeepBackdrop(View& view, Vec2 shake, bool& drawnAnew) {
    const Camera& camera = *view.camera;
    const Bounds sight = camera.View();
    BackdropLook look{sight.Size(), camera.background, view.upsideDown, {}};
    for (const Turn& turn : turns) {
        const auto* backdrop = static_cast<const Backdrop*>(ComponentQuery::For<Backdrop>().Match(*turn.renderer));
        if (!backdrop) break;
        const Vec2 shaken = turn.layer < camera.firstSteadyLayer ? shake : Vec2(0);
        look.parts.push_back(
            {backdrop, turn.arrival, backdrop->Travel() - sight.min - shaken, backdrop->color, backdrop->material});
    }
    if (look.parts.empty()) {
        view.backdrop.reset();
        view.scene.Clear(camera.background);
        return 0;
    }

    const float lag = Backdrop::kLag * sight.Size().y / view.scene.Size().y;
    if (!view.backdrop || !view.backdropLook.StandsFor(look, lag)) {
        if (!view.backdrop) view.backdrop.emplace(view.scene.Size(), Texture::Filter::Smooth, view.scene.KeptAs());
        view.backdrop->Clear(camera.background);
        if (view.upsideDown) DrawUpsideDown(true);
        painter.Begin(sight, view.scene.Size());
        for (std::size_t i = 0; i < look.parts.size(); ++i) DrawTurn(turns[i], camera, shake);
        painter.End();
        if (view.upsideDown) DrawUpsideDown(false);
        view.backdropLook = std::move(look);
        ++backdropsDrawn;
        drawnAnew = true;
    }
    return view.backdropLook.parts.size();
}

void Display::Pipeline::DrawTurn(const Turn& turn, const Camera& camera, Vec2 shake) {
    if (turn.onScreenCanvas && !camera.IsMain()) return;
    painter.SetShake(turn.layer < camera.firstSteadyLayer ? shake : Vec2(0));
    painter.alpha = 1;
    painter.clip.reset();
    Faults::Guard(typeid(*turn.renderer), [&] { turn.renderer->Draw(painter); });
}

void Display::Pipeline::DrawCamera(Camera& camera) {
    const Pixels pictureSize(glm::round(camera.pictureSize * (drawn.y / kScreenSize.y)));
    View& view = ViewOf(camera, camera.IsMain() ? drawn : glm::max(pictureSize, 1));
    // A software renderer copies the scene into the window as it stands if it keeps its rows as the window does. The
    // rows of an even height pair up as they do the other way up, for the slopes that the effects shader takes of 2 x 2
    // pixels, so that no edge moves.
    view.upsideDown = software && canDrawUpsideDown && !view.picture && drawn == screen && drawn.y % 2 == 0;
    if (camera.IsMain()) upsideDown = view.upsideDown;
    DrawScene(view);
    passes += view.bloom.Spread(view.scene, BloomLook::Of(camera), bloomShaders, view.upsideDown, lastChanges) + 1;

    const Shader* shader = &present;
    if (view.picture) {
        view.picture->DrawInto();
        present.Set("corner", Vec2(0));
    } else if (software && drawn == screen) {
        view.enlarged.reset();  // it misses what changes now, should the window grow again
        return PresentWhereItGlows(view);
    } else if (drawn != screen) {
        return PresentEnlarged(view);
    } else {
        present.Set("corner", Vec2(DrawIntoWindow()));
    }
    view.scene.Bind();
    view.bloom.Glow().Bind(1);
    shader->Cover();
}

// Where no glow falls, the window shows the scene as it is, so a software renderer copies it there and lays the glow
// over the rest alone. The picture fills the window, unless it is letterboxed.
void Display::Pipeline::PresentWhereItGlows(const View& view) {
    const Pixels glowSize = view.bloom.Glow().Size();
    view.bloom.Glow().Read(glowPixels);
    const Pixels corner = DrawIntoWindow(screen != window);
    view.scene.CopyIntoWindow(corner, view.upsideDown);
    const std::vector<glm::ivec4> rectangles = GlowingRectangles(glowPixels, glowSize, corner, screen);
    presentedRectangles = Count(rectangles);
    presentRectangles.Set("corner", Vec2(corner));
    presentRectangles.Set("extent", Vec2(screen));
    presentRectangles.Set("upsideDown", view.upsideDown ? 1.0f : 0.0f);
    view.scene.Bind();
    view.bloom.Glow().Bind(1);
    presentRectangles.Cover(rectangles);
}

// A software renderer draws no more than a phone's screen, and enlarges it into a larger window: into a picture of the
// window's size, and only where the scene or its glow changed since the last frame, which is then copied into the
// window as it stands.
void Display::Pipeline::PresentEnlarged(View& view) {
    const Pixels glowSize = view.bloom.Glow().Size();
    view.bloom.Glow().Read(glowPixels);
    std::vector<glm::ivec4> rectangles;
    if (view.enlarged && view.enlarged->Size() == screen && lastChanges &&
        view.enlargedGlow.size() == glowPixels.size()) {
        constexpr std::uint32_t kColour = 0x00FFFFFF;  // the glow's alpha says nothing of its light
        for (std::size_t i = 0; i < glowPixels.size(); ++i)
            view.enlargedGlow[i] = (view.enlargedGlow[i] ^ glowPixels[i]) & kColour;
        rectangles = GlowingRectangles(view.enlargedGlow, glowSize, Pixels(0), screen);
        // Each pixel of the window reads the scene smoothly around its own place in it.
        const Vec2 scale = Vec2(screen) / Vec2(drawn);
        for (const glm::ivec4& changed : *lastChanges) {
            const Pixels from = glm::max(Pixels(glm::floor(Vec2(Pixels(changed) - 1) * scale)) - 1, 0);
            const Pixels to = glm::min(
                Pixels(glm::ceil(Vec2(Pixels(changed.x + changed.z, changed.y + changed.w) + 1) * scale)) + 1, screen);
            if (glm::all(glm::lessThan(from, to))) rectangles.push_back({from, to - from});
        }
    } else {
        if (!view.enlarged || view.enlarged->Size() != screen)
            view.enlarged.emplace(screen, Texture::Filter::Nearest, windowsOrder);
        rectangles.assign(1, {0, 0, screen});
    }
    view.enlargedGlow = glowPixels;
    presentedRectangles = Count(rectangles);

    view.enlarged->DrawInto();
    DrawUpsideDown(canDrawUpsideDown);
    presentEnlarged.Set("corner", Vec2(0));
    presentEnlarged.Set("extent", Vec2(screen));
    presentEnlarged.Set("upsideDown", canDrawUpsideDown ? 1.0f : 0.0f);
    view.scene.Bind();
    view.bloom.Glow().Bind(1);
    presentEnlarged.Cover(rectangles);
    DrawUpsideDown(false);
    view.enlarged->CopyIntoWindow(DrawIntoWindow(screen != window), canDrawUpsideDown);
}

Pixels Display::Pipeline::DrawIntoWindow(bool clear) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    if (clear) glClear(GL_COLOR_BUFFER_BIT);
    const Pixels corner = (window - screen) / 2;
    glViewport(corner.x, corner.y, screen.x, screen.y);
    return corner;
}

Display::Display(std::optional<bool> software) : pipeline(std::make_unique<Pipeline>()) {
    glDisable(GL_DITHER);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    pipeline->software = software.value_or(renderer && SoftwareRenderer::Names(renderer));
    pipeline->painter.sparing = pipeline->software;
    if (pipeline->software) {
        pipeline->canDrawUpsideDown = CanDrawUpsideDown();
        pipeline->windowsOrder = RenderTarget::WindowsOrder();
    }
}

Display::~Display() = default;

void Display::Draw(int width, int height) {
    pipeline->window = glm::max(Pixels(width, height), 1);
    const Vec2 fit = Vec2(pipeline->window) / kScreenSize;
    pipeline->screen = glm::max(Pixels(glm::round(kScreenSize * std::min(fit.x, fit.y))), 1);
    pipeline->drawn = pipeline->screen;
    if (pipeline->software && pipeline->screen.y > SoftwareRenderer::kTallestScreen) {
        const float shrink =
            static_cast<float>(SoftwareRenderer::kTallestScreen) / static_cast<float>(pipeline->screen.y);
        pipeline->drawn = glm::max(Pixels(glm::round(Vec2(pipeline->screen) * shrink)), 1);
    }
    pipeline->passes = pipeline->backdropsDrawn = 0;
    pipeline->painter.batch.drawCalls = pipeline->painter.batch.quadsDrawn = 0;
    pipeline->presentedRectangles = -1;
    pipeline->drawnAnew = 1;
    pipeline->upsideDown = false;
    pipeline->painter.batch.pixelsDrawn = 0;
    pipeline->painter.batch.solidQuadsDrawn = 0;

    pipeline->Sort();
    for (Camera* camera : PerLaunch<RendererRegistry>().cameras)
        if (!camera->IsMain()) pipeline->DrawCamera(*camera);
    if (const Ref<Camera> main = Camera::Main()) {
        pipeline->DrawCamera(*main);
    } else {
        pipeline->DrawIntoWindow();
    }
}

bool Display::SparesTheRenderer() const {
    return pipeline->software;
}

void Display::Finish() {
    glFinish();
}

void Display::WritePng(const std::string& path) {
    const Pixels size = pipeline->window;
    std::vector<std::uint32_t> pixels(size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const auto* channels = reinterpret_cast<const std::uint8_t*>(&pixels[y * size.x + x]);
            rgb.insert(rgb.end(), channels, channels + 3);
        }
    }

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), size.x, size.y, 24, size.x * 3, SDL_PIXELFORMAT_RGB24);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
}

Display::Statistics Display::LastFrame() const {
    const QuadBatch& batch = pipeline->painter.batch;
    return {.drawCalls = batch.drawCalls,
            .totalDrawCalls = batch.drawCalls + pipeline->passes,
            .quads = batch.quadsDrawn,
            .picture = pipeline->drawn,
            .glowingRectangles = pipeline->presentedRectangles,
            .pixels = batch.pixelsDrawn,
            .backdropsDrawn = pipeline->backdropsDrawn,
            .solidQuads = batch.solidQuadsDrawn,
            .upsideDown = pipeline->upsideDown,
            .drawnAnew = pipeline->drawnAnew};
}
