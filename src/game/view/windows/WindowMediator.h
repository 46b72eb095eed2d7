#pragma once

#include "game/managers/windows/WindowsManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/windows/WindowView.h"

namespace game::view {

class ILayer;

/// The logic of one window. It is made, with its view, when the window is first asked for, and serves every opening.
class WindowMediator : public EventDispatcher, public IMediator {
public:
    static void describe(Describe<WindowMediator>& type);

    void mediate(Object& view) final;
    void unmediate() override {}

    // Of the present opening, or the last one.
    const WindowId* id() const { return id_; }
    const WindowType* windowType() const { return windowType_; }
    const Ref<WindowData>& data() const { return data_; }
    /// Empty when the window was opened without data, or with another kind. Take it before `close` or `back`, which may
    /// open this very window with other data.
    template <class Data>
    Ref<Data> data() const {
        return data_.as<Data>();
    }

    bool closed() const { return state_ == State::Closed || state_ == State::Opening; }
    /// Leaves the window and the whole way back from it.
    void close();
    /// Returns to the window that this one was opened from.
    void back();
    /// What the device's Back key does while this is the current window of the windows layer, with no pop-up over it.
    virtual void onBackKey() { windowsManager_->backByType(WindowType::WINDOWS); }

    template <class View = WindowView>
    View& view() const {
        return cast<View>(*view_);
    }
    /// The content's elements.
    const Elements& ui() const { return view_->ui(); }
    Container* content() const { return view_->content(); }
    void setContent(const Elements& layout);
    DisplayObject* background() const { return view_->background(); }
    void setBackground(const Ref<DisplayObject>& background);
    DisplayObject* closeButton() const { return closeButton_.get(); }
    void setCloseButton(DisplayObject& button);

    /// Whether a tap on the backdrop, or on the close button, steps back.
    bool closeByBackground() const { return closeByBackground_; }
    void setCloseByBackground(bool close) { closeByBackground_ = close; }

    std::string localize(std::string_view key) const { return localizeProvider_->localize(key); }
    Elements createByLayout(const LayoutReference& layout) const;
    DisplayObject* getContentElement(Elements::Path path) const { return ui().find(path); }
    TextLabel* getTextField(Elements::Path path) const { return ui().find<TextLabel>(path); }
    Ref<Texture> getTexture(std::string_view name) const;

protected:
    /// Builds the window and wires it. Runs once.
    virtual void onMediate() {}
    /// Fills the window, before it is shown. It may `close`; then nothing is shown, and `onClose` does not run.
    virtual void onOpen() {}
    virtual void onClose() {}
    /// On the effects channel.
    virtual void onOpenPlaySound();
    virtual void onClosePlaySound();

    const std::string& openSoundId() const { return openSoundId_; }
    void setOpenSoundId(std::string_view id) { openSoundId_ = id; }
    const std::string& closeSoundId() const { return closeSoundId_; }
    void setCloseSoundId(std::string_view id) { closeSoundId_ = id; }

    /// The usual window: the shared backdrop, that layout, and its "closeButton" if it has one.
    void createWindow(const LayoutReference& layout);
    /// With a path, only that element of the layout.
    void createBackground(const LayoutReference& layout, Elements::Path path = {});
    void createContent(const LayoutReference& layout) { setContent(createByLayout(layout)); }

    /// Opens another window, from which stepping back returns to this one.
    void openFromHere(const WindowId& id, Ref<WindowData> data = nullptr);

    Weak<LocalizationManager> localizeProvider_;
    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<ITextureProvider> textureProvider_;
    /// The interface's clock.
    Weak<Juggler> juggler_;
    /// The window system's, which makes what a window builds.
    Weak<IInjector> injector_;
    Weak<WindowsManager> windowsManager_;
    Weak<SoundManager> soundManager_;
    Weak<IToolTipBinder> toolTip_;
    /// What the windows' parts share with every other view.
    Weak<ViewKit> kit_;
    std::string openSoundId_ = Sounds::INTERFACE_CLICK_DEFAULT, closeSoundId_ = Sounds::SOUND_CLOSE_POPUP;

private:
    friend class managers::WindowLayerController;

    enum class State { Closed, Opening, Open, Closing };

    void initialization(const WindowId& id, ILayer& layer, Ref<WindowData> data, const WindowType& windowType);
    void openView();
    void closeView();
    bool holdsLayer() const { return state_ != State::Closed; }
    void onDismissTapped();

    Weak<WindowView> view_;
    Weak<ILayer> layer_;
    Weak<DisplayObject> closeButton_;
    Ref<WindowData> data_;
    const WindowId* id_ = nullptr;
    const WindowType* windowType_ = nullptr;
    State state_ = State::Closed;
    bool closeByBackground_ = true;
};

}
