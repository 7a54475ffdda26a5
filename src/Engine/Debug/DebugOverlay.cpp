/*
 * Draws the console with Dear ImGui through its own OpenGL ES renderer and feeds it SDL events.
 * Take turns events into ImGui's input state and tells the caller which ones the game must not
 * get. Draw then builds one ImGui frame from the console's options and renders the resulting draw
 * lists. Whatever a control changes is posted to the console instead of being applied while
 * drawing. The two paths share the mouse button state and a few flags that stretch a quick click
 * over a whole frame.
 */
#include "Engine/Debug/DebugOverlay.h"

#include "Engine/Base/Log.h"
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Detail/GlObjects.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <array>
#include <chrono>
#include <vector>

namespace Ember {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
})";

// Used both for the window's size and for the hit test, so the area that is drawn and the area
// that takes the mouse stay the same.
constexpr float ConsoleHeightShare = 0.62f;
// Lines of text that fit on the height of the game: large enough for a finger.
constexpr float LinesPerScreen = 58.0f;
constexpr float LabelCharacters = 9.5f; // in font heights

const char* TabName(DebugTab tab) {
    switch (tab) {
    case DebugTab::Options:
        return "Options";
    }
    return "";
}

// Maps ImGui's keys to SDL scancodes, which serve as the indices into io.KeysDown. That is why
// Take can store a key's state under its scancode directly.
void MapKeys(ImGuiIO& io) {
    const std::array<std::pair<ImGuiKey, SDL_Scancode>, 22> keys{{
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},
        {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
        {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
        {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN},
        {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},
        {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
        {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},
        {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
        {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},
        {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},
        {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},
        {ImGuiKey_Z, SDL_SCANCODE_Z},
    }};
    for (const auto& [key, code] : keys)
        io.KeyMap[key] = code;
}

} // namespace

struct DebugOverlay::Native {
    Native(GameWindow& window, DebugConsole& console) : Window(window), Console(console) {}

    void BuildFont(float pixels);
    ImVec2 MouseAt(int x, int y) const;
    bool IsOverConsole(ImVec2 point) const;
    bool TakeMouse(const SDL_Event& event);
    void Build();
    void BuildOption(const DebugOption& option);
    void Render(const ImDrawData& data);

    GameWindow& Window;
    DebugConsole& Console;
    ImGuiContext* Context = nullptr;
    Gl::Program Shader{VertexShader, FragmentShader};
    Gl::Object Layout{Gl::Object::Kind::VertexArray};
    Gl::Object Vertices{Gl::Object::Kind::Buffer};
    Gl::Object Indices{Gl::Object::Kind::Buffer};
    Gl::Object FontTexture{Gl::Object::Kind::Texture};
    std::filesystem::path FontFile;
    std::chrono::steady_clock::time_point LastFrame = std::chrono::steady_clock::now();
    // The text size the atlas was last built for; Draw rebuilds it when the view's height asks for
    // another.
    float FontPixels = 0.0f;
    // A click can go down and up between two frames; the frame must still see it down.
    bool OwnsPress = false;
    bool OwnsClicks = false; // the last click that began a run of clicks was on the console
    // Set by a press on the shown console and cleared once a frame has read it. Until then a
    // release has to wait.
    bool IsPressUnseen = false;
    // The release came before any frame saw the press; Draw lifts the button after the next one.
    bool IsReleasePending = false;
    bool IsJustShown = false;
    std::vector<SDL_FingerID> Fingers; // that went down on the console
    Subscription Showing;
};

// Rebuilds the atlas, its texture and the style for one text size. It must run outside an ImGui
// frame, because the atlas is locked during one.
void DebugOverlay::Native::BuildFont(float pixels) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontConfig config;
    config.OversampleH = 2;
    const std::string file = FontFile.string();
    // ImGui may assert on a font file it cannot open, so the file is looked for first. Any failure
    // ends at the built-in font, which takes its size from the config.
    if (FontFile.empty() || !std::filesystem::exists(FontFile) ||
        !io.Fonts->AddFontFromFileTTF(file.c_str(), pixels, &config)) {
        config.SizePixels = pixels;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixelsData = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixelsData, &width, &height);
    glBindTexture(GL_TEXTURE_2D, FontTexture);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixelsData);
    // ImGui carries the GL texture name as an opaque id, and Render casts it back when it binds
    // the texture.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(FontTexture)));
    io.Fonts->ClearTexData();

    ImGuiStyle& style = ImGui::GetStyle();
    // ScaleAllSizes multiplies the sizes it finds, so each rebuild starts from the defaults;
    // otherwise repeated resizes would compound. A text size of 26 pixels scales them by 2. The
    // rounding is set afterwards.
    style = ImGuiStyle();
    ImGui::StyleColorsDark(&style);
    style.ScaleAllSizes(pixels / 13.0f);
    style.WindowRounding = 0.0f;
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    FontPixels = pixels;
}

// The game's viewport, from its top left: pillar-box bars lie outside.
ImVec2 DebugOverlay::Native::MouseAt(int x, int y) const {
    // The half aims at the middle of the pixel. The converted point counts y from the bottom while
    // ImGui counts from the top: in a view 900 high, a screen y of 850 becomes 50.
    const Vec2 screen = Window.ToScreen((Vec2(x, y) + 0.5f) / Window.LogicalSize());
    return {screen.x, Vec2(Window.View().Size).y - screen.y};
}

bool DebugOverlay::Native::IsOverConsole(ImVec2 point) const {
    // Only the height decides. In a view 1000 pixels high, points less than about 620 from the top
    // are on the console.
    return point.y < Vec2(Window.View().Size).y * ConsoleHeightShare;
}

// A press that starts on the shown console is the console's until it ends; the game gets every other. The later
// clicks of a double click go where its first went, whether the console is shown by then or not: the second click
// on its close button does not tap what lies beneath, nor does the second on a button that opens it tap the console.
bool DebugOverlay::Native::TakeMouse(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    const bool isShown = Console.IsVisible();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        io.MousePos = MouseAt(event.motion.x, event.motion.y);
        // The position is stored even while the console is hidden, but the event is withheld from
        // the game only during a press that the console owns, wherever the pointer has gone since.
        return OwnsPress;
    case SDL_MOUSEBUTTONDOWN:
        io.MousePos = MouseAt(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT)
            return false;
        // SDL counts the clicks of a run, so only the first click decides the owner and later ones
        // inherit it.
        if (event.button.clicks < 2)
            OwnsClicks = isShown && IsOverConsole(io.MousePos);
        if (!OwnsClicks)
            return false;
        OwnsPress = true;
        // A later click of an owned run can arrive after the console was hidden. It is still
        // swallowed and its release will be too, but ImGui is not told of a button going down.
        io.MouseDown[0] = IsPressUnseen = isShown;
        return true;
    case SDL_MOUSEBUTTONUP:
        // The button is tested first, so letting go of another button leaves the ownership of the
        // left press alone.
        if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(OwnsPress, false))
            return false;
        io.MousePos = MouseAt(event.button.x, event.button.y);
        if (IsPressUnseen)
            IsReleasePending = true;
        else
            io.MouseDown[0] = false;
        return true;
    case SDL_MOUSEWHEEL:
        // The wheel is judged by the last stored mouse position.
        if (!isShown || !IsOverConsole(io.MousePos))
            return false;
        // Several wheel events can come between two frames, so they add up; ImGui clears the sum
        // when the frame ends.
        io.MouseWheel += event.wheel.preciseY;
        return true;
    // The system also reports a touch as the mouse, which is what the console follows; the game must not get it.
    case SDL_FINGERDOWN: {
        // SDL gives touch positions as fractions of the window, so they are not divided by the
        // logical size as mouse positions are.
        const Vec2 screen = Window.ToScreen({event.tfinger.x, event.tfinger.y});
        if (!isShown || !IsOverConsole({screen.x, Vec2(Window.View().Size).y - screen.y}))
            return false;
        Fingers.push_back(event.tfinger.fingerId);
        return true;
    }
    case SDL_FINGERMOTION:
        // A finger belongs to whoever got it when it went down, so its motion and release are
        // matched by id alone, even after it leaves the console's area.
        return std::ranges::find(Fingers, event.tfinger.fingerId) != Fingers.end();
    case SDL_FINGERUP:
        return std::erase(Fingers, event.tfinger.fingerId) > 0;
    default:
        return false;
    }
}

void DebugOverlay::Native::Build() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize({display.x, display.y * ConsoleHeightShare});
    bool isOpen = true;
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    const bool isOnScreen = ImGui::Begin("Debug console", &isOpen, flags);
    // The menu is made anew for each showing, so it starts from its top.
    if (std::exchange(IsJustShown, false))
        ImGui::SetScrollY(0.0f);
    if (isOnScreen && ImGui::BeginTabBar("Tabs")) {
        for (const DebugTab tab : {DebugTab::Options}) {
            if (ImGui::BeginTabItem(TabName(tab))) {
                // The names on the right need room for about eighteen characters.
                ImGui::PushItemWidth(-ImGui::GetFontSize() * LabelCharacters);
                if (tab != Console.CurrentTab())
                    Console.Post([this, tab] { Console.Show(tab); });
                // Starts on a value that no ordinary category has, so the first option opens a
                // header. Options arrive grouped, so a change of category is enough to start the
                // next one.
                std::string_view category = "\x01";
                bool isCategoryOpen = false;
                for (const DebugOption* option : Console.Options()) {
                    if (option->Category != category) {
                        category = option->Category;
                        isCategoryOpen =
                            ImGui::CollapsingHeader(option->Category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
                    }
                    if (isCategoryOpen)
                        BuildOption(*option);
                }
                ImGui::PopItemWidth();
                ImGui::EndTabItem();
            }
        }
        ImGui::EndTabBar();
    }
    // End has to follow Begin even when Begin returned false, whereas the tab bar and tab item are
    // ended only after their begin returned true.
    ImGui::End();
    // The close button clears the flag. Hiding is posted, so that its event is raised in a step
    // and not in the middle of drawing.
    if (!isOpen)
        Console.Post([this] { Console.Hide(); });
}

// Writes wait for the step, with the name, so that a rebuilt menu takes them as well.
void DebugOverlay::Native::BuildOption(const DebugOption& option) {
    // The address keeps two controls apart whose options have the same name.
    ImGui::PushID(&option);
    const std::string name = option.Name;
    // Name and value are captured by copy, because the command runs after this function's locals
    // are gone.
    const auto post = [this, name](auto value) {
        Console.Post([this, name, value] { Console.SetValue(name, value); });
    };
    std::visit(
        [&]<class Kind>(const Kind& kind) {
            if constexpr (std::is_same_v<Kind, DebugAction>) {
                // A negative width stretches the button to the right edge.
                if (ImGui::Button(option.Name.c_str(), {-1.0f, 0.0f}))
                    Console.Post([this, name] { Console.Press(name); });
            } else {
                // The control edits this copy; the option itself changes only when the posted
                // command runs.
                auto value = kind.Get();
                using T = decltype(value);
                if (kind.IsReadOnly()) {
                    // The text goes in as an argument, not as the format, so a percent sign in it
                    // is shown as it is.
                    if constexpr (std::is_same_v<T, std::string>)
                        ImGui::LabelText(option.Name.c_str(), "%s", value.c_str());
                    else
                        ImGui::LabelText(option.Name.c_str(), "%s", std::to_string(value).c_str());
                } else if constexpr (std::is_same_v<T, int>) {
                    // A step of 0 leaves out the plus and minus buttons. An increment of 5 moves
                    // by 5 a click, or by 50 with Ctrl held.
                    const int step = kind.Increment.value_or(0);
                    // With a range of 0 to 10, a typed 25 is posted as 10.
                    if (ImGui::InputInt(option.Name.c_str(), &value, step, step * 10))
                        post(kind.Clamp(value));
                } else if constexpr (std::is_same_v<T, float>) {
                    const float step = kind.Increment.value_or(0.0f);
                    if (ImGui::InputFloat(option.Name.c_str(), &value, step, step * 10.0f, "%.2f"))
                        post(kind.Clamp(value));
                } else if (ImGui::InputText(option.Name.c_str(), &value, ImGuiInputTextFlags_EnterReturnsTrue)) {
                    post(value);
                }
            }
        },
        option.Kind);
    ImGui::PopID();
}

// Draws into the game's view and afterwards puts back only the scissor test, the vertex array
// binding and the viewport. A pass that follows must set its own blend, cull and depth state.
void DebugOverlay::Native::Render(const ImDrawData& data) {
    const auto [origin, size] = Window.View();
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque. Alpha 0.5 over 1 gives 0.5
    // + 0.5 = 1; with the colour factors it would be 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);

    const Vec2 display(data.DisplaySize.x, data.DisplaySize.y);
    // Bottom and top are swapped because ImGui's y runs downwards.
    Shader.Use(glm::ortho(0.0f, display.x, display.y, 0.0f, -1.0f, 1.0f));
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    // The index buffer binding is part of the vertex array's state, so the vertex array must be
    // bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    const std::array<Gl::Attribute, 3> attributes{{
        {0, 2, GL_FLOAT, offsetof(ImDrawVert, pos)},
        {1, 2, GL_FLOAT, offsetof(ImDrawVert, uv)},
        {2, 4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col), true},
    }};
    Gl::DescribeRecords(attributes, sizeof(ImDrawVert));

    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        // Each list overwrites both buffers, so its commands are drawn before the next list is
        // uploaded.
        glBufferData(GL_ARRAY_BUFFER, commands.VtxBuffer.Size * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     commands.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, commands.IdxBuffer.Size * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     commands.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // An empty rectangle has nothing to show, and GL rejects a negative scissor size.
            if (clip.z <= clip.x || clip.w <= clip.y)
                continue;
            // GL measures the scissor box from the bottom left of the window. With the view at
            // (100, 0) and 800 by 600 in size, a clip from (10, 20) to (210, 120) becomes x 110, y
            // 480, width 200, height 100.
            glScissor(origin.x + static_cast<int>(clip.x), origin.y + size.y - static_cast<int>(clip.w),
                      static_cast<int>(clip.z - clip.x), static_cast<int>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.GetTexID())));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           Gl::BufferOffset(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // The viewport goes back to the whole window, not just the view inside it.
    const glm::ivec2 whole = Window.Size();
    glViewport(0, 0, whole.x, whole.y);
}

// Needs the window's GL context to be current, since the shader, buffers and font texture are made
// here.
DebugOverlay::DebugOverlay(GameWindow& window, DebugConsole& console, const std::filesystem::path& fontFile)
    : _native(std::make_unique<Native>(window, console)) {
    IMGUI_CHECKVERSION();
    _native->Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    MapKeys(io);
    _native->FontFile = fontFile;
    // The handler holds `this`, which stays valid because the overlay can be neither copied nor
    // moved. Hiding clears the flag again.
    _native->Showing = console.VisibilityChanged.Subscribe([this](bool isShown) { _native->IsJustShown = isShown; });
    // A view 1160 pixels high gives text of 20 pixels. The font file must be set before this call.
    _native->BuildFont(std::round(Vec2(window.View().Size).y / LinesPerScreen));
}

DebugOverlay::~DebugOverlay() {
    ImGui::DestroyContext(_native->Context);
}

bool DebugOverlay::Take(const SDL_Event& event) {
    ImGui::SetCurrentContext(_native->Context);
    ImGuiIO& io = ImGui::GetIO();
    // Pointer events go first, even while the console is hidden, because a press it owns must
    // still find its end. Text and keys reach ImGui only while it is shown.
    if (_native->TakeMouse(event))
        return true;
    if (!_native->Console.IsVisible())
        return false;
    switch (event.type) {
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(event.text.text);
        // True while a text field is being edited; otherwise the game gets the text as well. ImGui
        // works this out per frame, so the answer comes from the last one.
        return io.WantTextInput;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Scancode code = event.key.keysym.scancode;
        // A scancode beyond the array is dropped, not written past its end.
        if (code >= 0 && code < static_cast<int>(std::size(io.KeysDown)))
            io.KeysDown[code] = event.type == SDL_KEYDOWN;
        const SDL_Keymod mods = SDL_GetModState();
        io.KeyCtrl = (mods & KMOD_CTRL) != 0;
        io.KeyShift = (mods & KMOD_SHIFT) != 0;
        io.KeyAlt = (mods & KMOD_ALT) != 0;
        return io.WantCaptureKeyboard;
    }
    default:
        return false;
    }
}

void DebugOverlay::Draw() {
    Native& native = *_native;
    const auto now = std::chrono::steady_clock::now();
    // The clock advances even while the console is hidden, so its first frame does not get all the
    // hidden time as one step.
    const float elapsed = std::chrono::duration<float>(now - std::exchange(native.LastFrame, now)).count();
    if (!native.Console.IsVisible())
        return;
    ImGui::SetCurrentContext(native.Context);
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size(native.Window.View().Size);
    io.DisplaySize = {size.x, size.y};
    // ImGui demands a time above zero, which two very close frames might not give.
    io.DeltaTime = std::max(elapsed, 1e-3f);
    // Both sides are rounded results, so they can be compared exactly. The rebuild has to come
    // before NewFrame locks the atlas.
    if (const float pixels = std::round(size.y / LinesPerScreen); pixels != native.FontPixels)
        native.BuildFont(pixels);

    ImGui::NewFrame();
    // NewFrame has read the button, so from here on a release may take effect directly.
    native.IsPressUnseen = false;
    Log::Guard([&] { native.Build(); });
    ImGui::Render();
    native.Render(*ImGui::GetDrawData());
    // This frame saw the button down; lifting it now lets the next one see the release, which
    // completes a click on a button.
    if (std::exchange(native.IsReleasePending, false))
        io.MouseDown[0] = false;
}

} // namespace Ember
