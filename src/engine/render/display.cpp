#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <list>
#include <stdexcept>
#include <tuple>

#include "engine/input/input.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer_registry.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/ui/canvas.h"

namespace {

// The textures of one camera.
struct View {
    View(Camera& camera, Pixels size, int screenHeight) : camera(camera), scene(size), bloom(size, screenHeight) {
        if (camera.IsMain()) return;
        picture.emplace(size);
        pictureId = camera.Picture().Id();
    }

    Ref<Camera> camera;
    RenderTarget scene;
    Bloom bloom;
    std::optional<RenderTarget> picture;
    int pictureId = 0;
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
    void DrawScene(const View& view);
    void DrawCamera(Camera& camera);
    void DrawIntoWindow() const;

    Painter painter;
    BloomShaders bloomShaders;
    Shader present{"pass.vert", "present.frag"};
    std::list<View> views;
    std::vector<Turn> turns;
    Pixels window;
    Pixels screen;  // the game's part of the window
    Pixels drawn;   // the size of the game's picture, which a software renderer draws no larger than a phone's screen
    int passes = 0;
    bool software = false;
};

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

    View& view = views.emplace_back(camera, size, drawn.y);
    if (view.picture) painter.cameraPictures[view.pictureId] = &*view.picture;
    return view;
}

void Display::Pipeline::DrawScene(const View& view) {
    const Camera& camera = *view.camera;
    const Vec2 shake = camera.ShakeOffset();
    view.scene.Clear(camera.background);
    painter.Begin(camera.View(), view.scene.Size());
    for (const Turn& turn : turns) {
        if (turn.onScreenCanvas && !camera.IsMain()) continue;
        painter.SetShake(turn.layer < camera.firstSteadyLayer ? shake : Vec2(0));
        painter.alpha = 1;
        painter.clip.reset();
        Faults::Guard(typeid(*turn.renderer), [&] { turn.renderer->Draw(painter); });
    }
    painter.End();
}

void Display::Pipeline::DrawCamera(Camera& camera) {
    const Pixels pictureSize(glm::round(camera.pictureSize * (drawn.y / kScreenSize.y)));
    View& view = ViewOf(camera, camera.IsMain() ? drawn : glm::max(pictureSize, 1));
    DrawScene(view);
    passes += view.bloom.Spread(view.scene, BloomLook::Of(camera), bloomShaders) + 1;

    if (view.picture) {
        view.picture->DrawInto();
    } else {
        DrawIntoWindow();
    }
    view.scene.Bind();
    view.bloom.Glow().Bind(1);
    present.Cover();
}

void Display::Pipeline::DrawIntoWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Pixels corner = (window - screen) / 2;
    glViewport(corner.x, corner.y, screen.x, screen.y);
}

Display::Display(std::optional<bool> software) : pipeline(std::make_unique<Pipeline>()) {
    glDisable(GL_DITHER);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    pipeline->software = software.value_or(renderer && SoftwareRenderer::Names(renderer));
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
    pipeline->passes = pipeline->painter.batch.drawCalls = pipeline->painter.batch.quadsDrawn = 0;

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
    return {batch.drawCalls, batch.drawCalls + pipeline->passes, batch.quadsDrawn, pipeline->drawn};
}
