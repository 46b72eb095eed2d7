#pragma once

#include "game/view/kit/Elements.h"

// The bases of the screens, and of the main screen's pages and bars.
namespace game::view {

/// Fits layouts drawn on the canvas to whatever size it is given. Its own scale stays 1.
class ContentView : public SpriteBox {
public:
    static void describe(Describe<ContentView>& type);

    ContentView();

    /// Centre the content and the scaled children.
    bool vAlign = false, hAlign = false;
    /// Scales the background like the content, instead of stretching it over the view.
    bool scaleBackground = false;
    bool backgroundVAlign = false, backgroundHAlign = false;

    void setWidth(double width) override;
    void setHeight(double height) override;

    void addScaledChild(const Ref<DisplayObject>& child);
    void removeScaledChild(const Ref<DisplayObject>& child);

    // Null takes the present one off the view; another object leaves it there.
    DisplayObject* background() const { return background_.get(); }
    void setBackground(const Ref<DisplayObject>& background);
    DisplayObject* content() const { return content_.get(); }
    void setContent(const Ref<DisplayObject>& content);

    DisplayObject* getContentElement(Elements::Path path) const;

protected:
    virtual void insertContent(const Ref<DisplayObject>& content) { insert(content); }
    /// The new content is not on the view yet.
    virtual void onSetContent() {}
    /// Runs on every change of size, content or background. Answers whether everything is laid out.
    virtual bool updateContentViewSize();
    void updateScaledChilds();

private:
    Ref<DisplayObject> background_, content_;
    std::vector<Ref<DisplayObject>> scaledChilds_;
};

/// Adds a header, centred across the top.
class ScreenView : public ContentView {
public:
    static void describe(Describe<ScreenView>& type);

    DisplayObject* header() const { return header_.get(); }
    /// It is fitted at the next change of size.
    void setHeader(const Ref<DisplayObject>& header);

protected:
    /// False while there is no header.
    bool updateContentViewSize() override;

private:
    Ref<DisplayObject> header_;
};

/// One page of the main screen. It dispatches "open" when the pager arrives at it, and "close" when the pager leaves.
class ScrollView : public ContentView {
public:
    static void describe(Describe<ScrollView>& type);

    explicit ScrollView(std::string_view id) : id_(id) {}

    const std::string& id() const { return id_; }
    int indexPage() const { return indexPage_; }
    void setIndexPage(int index) { indexPage_ = index; }

    bool isActive() const { return isActive_; }
    void activate();
    void deactivate();

    virtual void navigateTo(const Value&) {}

private:
    std::string id_;
    int indexPage_ = 0;
    bool isActive_ = false;
};

class IUIContent : public virtual Object {
public:
    virtual void setContent(const Ref<DisplayObject>& value) = 0;
    /// Null before there is a content.
    virtual DisplayObject* getElement(Elements::Path path) const = 0;
};

/// A plain box around one layout.
class UIContent : public SpriteBox, public IUIContent {
public:
    static void describe(Describe<UIContent>& type);

    using SpriteBox::SpriteBox;

    /// A former content stays on the box.
    void setContent(const Ref<DisplayObject>& value) override;
    DisplayObject* getElement(Elements::Path path) const override;

private:
    Ref<DisplayObject> content_;
};

/// Hands a mediator a view that was made beforehand, and that outlives it.
class ScreenViewProvider : public IMediatorProvider {
public:
    static void describe(Describe<ScreenViewProvider>& type);

    explicit ScreenViewProvider(Ref<DisplayObject> view) : view_(std::move(view)) {}

    void provide(Object& mediator, const Class* expected) override;
    void unProvide() override;
    void dispose() override { unProvide(); }

private:
    Ref<DisplayObject> view_;
    Weak<IMediator> mediator_;
};

}
