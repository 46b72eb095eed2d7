#include "game/view/ContentView.h"

#include "game/view/Content.h"
#include "stage/display/TextureBoxes.h"

namespace game::view {

namespace {

void takeOff(Ref<DisplayObject>& child) {
    if (const Ref<DisplayObject> taken = std::exchange(child, nullptr)) taken->cutFromParent();
}

}

void ContentView::describe(Describe<ContentView>& type) {
    type.base<SpriteBox>();
}

ContentView::ContentView() : SpriteBox(Content::contentWidth, Content::contentHeight) {}

void ContentView::setWidth(double width) {
    setContentWidth(width);
    updateContentViewSize();
}

void ContentView::setHeight(double height) {
    setContentHeight(height);
    updateContentViewSize();
}

void ContentView::addScaledChild(const Ref<DisplayObject>& child) {
    insert(child);
    scaledChilds_.push_back(child);
    updateScaledChilds();
}

void ContentView::removeScaledChild(const Ref<DisplayObject>& child) {
    const Ref<DisplayObject> removed = child;
    std::erase(scaledChilds_, removed);
    removed->cutFromParent();
}

void ContentView::setBackground(const Ref<DisplayObject>& background) {
    if (!background) return takeOff(background_);
    insertAt(background_ = background, 0);
    updateContentViewSize();
}

void ContentView::setSkin(const Elements& layout) {
    if (DisplayObject* stretched = layout.find("background")) setBackground(stretched);
    if (DisplayObject* scaled = layout.find("content")) addScaledChild(scaled);
}

void ContentView::setContent(const Ref<DisplayObject>& content) {
    if (ui_ && content != &ui_.root()) ui_ = {};
    if (!content) return takeOff(content_);
    if (content == content_) return;
    content_ = content;
    onSetContent();
    insertContent(content);
    updateContentViewSize();
}

void ContentView::setContent(const Elements& layout) {
    ui_ = layout;
    setContent(&layout.root());
}

DisplayObject* ContentView::getContentElement(Elements::Path path) const {
    return content_ ? DisplayListUtils::getByName(cast<Container>(*content_), path) : nullptr;
}

bool ContentView::updateContentViewSize() {
    if (background_ && scaleBackground) {
        fit(*background_, backgroundHAlign, backgroundVAlign);
    } else if (background_) {
        background_->setWidth(contentWidth());
        background_->setHeight(contentHeight());
        if (TileImage* tiles = as<TileImage>(background_.get())) tiles->setTextureScale(contentScale());
    }
    if (content_) fit(*content_, hAlign, vAlign);
    updateScaledChilds();
    return true;
}

void ContentView::updateScaledChilds() {
    for (const Ref<DisplayObject>& child : scaledChilds_)
        fit(*child, hAlign, vAlign);
}

double ContentView::contentScale() const {
    return Content::heightFit(contentHeight());
}

void ContentView::fit(DisplayObject& child, bool centerAcross, bool centerDown) const {
    child.setScale(contentScale());
    if (centerAcross) child.setX(Content::round((contentWidth() - child.bounds().width) / 2));
    if (centerDown) child.setY(Content::round((contentHeight() - child.bounds().height) / 2));
}

void ScreenView::describe(Describe<ScreenView>& type) {
    type.base<ContentView>();
}

void ScreenView::setHeader(const Ref<DisplayObject>& header) {
    header ? insert(header_ = header) : takeOff(header_);
}

bool ScreenView::updateContentViewSize() {
    if (!ContentView::updateContentViewSize() || !header_) return false;
    fit(*header_, true, false);
    return true;
}

void ScrollView::describe(Describe<ScrollView>& type) {
    type.base<ContentView>();
}

void ScrollView::activate() {
    if (!std::exchange(active_, true)) dispatchEventWith(stage::Event::OPEN);
}

void ScrollView::deactivate() {
    if (std::exchange(active_, false)) dispatchEventWith(stage::Event::CLOSE);
}

void UIContent::describe(Describe<UIContent>& type) {
    type.base<SpriteBox, IUIContent>();
}

void UIContent::setContent(const Elements& layout) {
    ui_ = layout;
    insert(&layout.root());
}

void ScreenViewProvider::describe(Describe<ScreenViewProvider>& type) {
    type.base<IMediatorProvider>();
}

void ScreenViewProvider::provide(Object& mediator, const Class*) {
    mediator_ = cast<IMediator>(mediator);
    mediator_->mediate(*view_);
}

void ScreenViewProvider::unProvide() {
    if (const Ref<IMediator> mediator = std::exchange(mediator_, nullptr).lock()) mediator->unmediate();
}

}
