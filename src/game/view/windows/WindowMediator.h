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

    // Of the present opening, or the last one.
    const WindowId* id() const { return id_; }
    const Ref<WindowData>& data() const { return data_; }
    /// Empty when the window was opened without data, or with another kind. Take it before `close` or `back`, which may
    /// open this very window with other data.
    template <class Data>
    Ref<Data> data() const {
        return data_.as<Data>();
    }
    /// Leaves the window and the whole way back from it.
    void close();
    /// Returns to the window that this one was opened from.
    void back();
    /// What the device's Back key does while this is the current window of the windows layer, with no pop-up over it.
    virtual void onBackKey() { windowsManager_->backByType(WindowType::WINDOWS); }
    /// Also while `onOpen` runs: the view is not on its layer yet.
    bool closed() const { return state_ == State::Closed || state_ == State::Opening; }
    void mediate(Object& view) final;
    void unmediate() override {}
    template <class View = WindowView>
    View& view() const {
        return cast<View>(*view_);
    }
    /// The content's elements.
    const Elements& ui() const { return view_->ui(); }
    Container* content() const { return content_.get(); }
    void setContent(const Elements& layout);
    DisplayObject* background() const { return background_.get(); }
    void setBackground(const Ref<DisplayObject>& background);
    DisplayObject* closeButton() const { return closeButton_.get(); }
    void setCloseButton(DisplayObject& button);
    /// Whether a tap on the backdrop, or on the close button, steps back.
    bool closeByBackground() const { return closeByBackground_; }
    void setCloseByBackground(bool close) { closeByBackground_ = close; }
    const WindowType* windowType() const { return windowType_; }
    std::string localize(std::string_view key) const { return localizeProvider_->localize(key); }
    Elements createByLayout(const LayoutReference& layout) const;
    DisplayObject* getContentElement(Elements::Path path) const { return ui().find(path); }
    TextLabel* getTextField(Elements::Path path) const { return ui().find<TextLabel>(path); }
    Ref<Texture> getTexture(std::string_view name) const;

protected:
    /// On the effects channel.
    virtual void onOpenPlaySound();
    virtual void onClosePlaySound();
    /// Fills the window, before it is shown. It may `close`; then nothing is shown, and `onClose` does not run.
    virtual void onOpen() {}
    virtual void onClose() {}
    /// Builds the window and wires it. Runs once.
    virtual void onMediate() {}

    const std::string& openSoundId() const { return openSoundId_; }
    void setOpenSoundId(std::string_view id) { openSoundId_ = id; }
    const std::string& closeSoundId() const { return closeSoundId_; }
    void setCloseSoundId(std::string_view id) { closeSoundId_ = id; }

    /// With a path, only that element of the layout.
    void createBackground(const LayoutReference& layout, Elements::Path path = {});
    void createContent(const LayoutReference& layout) { setContent(createByLayout(layout)); }
    /// The usual window: the shared backdrop, that layout, and its "closeButton" if it has one.
    void createWindow(const LayoutReference& layout);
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

private:
    friend class managers::WindowLayerController;

    enum class State { Closed, Opening, Open, Closing };

    void initialization(const WindowId& id, ILayer& layer, Ref<WindowData> data, const WindowType& windowType);
    void closeView();
    void openView();
    void onDismissTapped();

    Weak<WindowView> view_;
    Weak<ILayer> layer_;
    Weak<Container> content_;
    Weak<DisplayObject> background_;
    Weak<DisplayObject> closeButton_;
    Ref<WindowData> data_;
    State state_ = State::Closed;
    const WindowId* id_ = nullptr;
    bool closeByBackground_ = true;
    std::string openSoundId_ = Sounds::INTERFACE_CLICK_DEFAULT;
    std::string closeSoundId_ = Sounds::SOUND_CLOSE_POPUP;
    const WindowType* windowType_ = nullptr;
};

}
