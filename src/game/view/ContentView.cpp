/*
 * Lays out views that were drawn on one fixed canvas. A new size, background or content leads to
 * updateContentViewSize, which hands the pieces to fit, where scale and position are worked out;
 * the scaled children come last. ScreenView extends that step with a header, and ScrollView adds
 * an active state that it announces by events. ScreenViewProvider joins a ready view to a mediator
 * and later parts them.
 */
#include "game/view/ContentView.h"

#include "game/view/Content.h"

namespace game::view {

namespace {

void takeOff(Ref<DisplayObject>& child) {
    // The member is emptied before the removal, so whatever the removal sets off already finds it
    // null.
    if (const Ref<DisplayObject> taken = std::exchange(child, nullptr)) taken->cutFromParent();
}

/// The canvas fitted to the height of the box, and centred in it as asked.
void fit(const SpriteBox& box, DisplayObject& child, bool centerAcross, bool centerDown) {
    const double width = box.contentWidth(), height = box.contentHeight();
    // Height alone decides: a box 1024 high gives 1024 / 2048 = 0.5, whatever its width.
    child.setScale(Content::calculateScale(Content::contentWidth, Content::contentHeight, width, height));
    // The bounds are read after scaling. A child then 768 wide in a box of 600 gets x = -84 and
    // overhangs both sides equally.
    if (centerAcross) child.setX(Content::round((width - child.bounds().width) / 2));
    if (centerDown) child.setY(Content::round((height - child.bounds().height) / 2));
}

DisplayObject* elementOf(const Ref<DisplayObject>& content, Elements::Path path) {
    // Content that is set must be a Container, since its children are searched by name.
    return content ? DisplayListUtils::getByNamePath(cast<Container>(*content), Elements::namesOf(path)) : nullptr;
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
    // Listed before the update below, so that the new child is fitted along with the others.
    scaledChilds_.push_back(child);
    insert(child);
    updateScaledChilds();
}

void ContentView::removeScaledChild(const Ref<DisplayObject>& child) {
    // The copy keeps the child alive until it is cut from its parent, even if the argument refers
    // to an entry of the list.
    const Ref<DisplayObject> removed = child;
    std::erase(scaledChilds_, removed);
    removed->cutFromParent();
}

void ContentView::setBackground(const Ref<DisplayObject>& background) {
    if (!background) return takeOff(background_);
    // Index 0 puts the background behind everything else on the view.
    insertAt(background_ = background, 0);
    updateContentViewSize();
}

void ContentView::setContent(const Ref<DisplayObject>& content) {
    if (!content) return takeOff(content_);
    if (content == content_) return;
    content_ = content;
    // content_ is already set here, so getContentElement searches the new layout inside the hook.
    onSetContent();
    insertContent(content);
    updateContentViewSize();
}

DisplayObject* ContentView::getContentElement(Elements::Path path) const {
    return elementOf(content_, path);
}

bool ContentView::updateContentViewSize() {
    if (background_ && scaleBackground) {
        fit(*this, *background_, backgroundHAlign, backgroundVAlign);
    } else if (background_) {
        background_->setWidth(contentWidth());
        background_->setHeight(contentHeight());
    }
    if (content_) fit(*this, *content_, hAlign, vAlign);
    updateScaledChilds();
    return true;
}

void ContentView::updateScaledChilds() {
    for (const Ref<DisplayObject>& child : scaledChilds_)
        if (child) fit(*this, *child, hAlign, vAlign);
}

void ScreenView::describe(Describe<ScreenView>& type) {
    type.base<ContentView>();
}

void ScreenView::setHeader(const Ref<DisplayObject>& header) {
    header ? insert(header_ = header) : takeOff(header_);
}

bool ScreenView::updateContentViewSize() {
    // The base runs first, so background and content are laid out even when there is no header.
    if (!ContentView::updateContentViewSize() || !header_) return false;
    fit(*this, *header_, true, false);
    return true;
}

void ScrollView::describe(Describe<ScrollView>& type) {
    type.base<ContentView>();
}

void ScrollView::activate() {
    // The flag changes before the dispatch, so a listener sees the new state and a repeated call
    // sends nothing.
    if (!std::exchange(isActive_, true)) dispatchEventWith(stage::Event::OPEN);
}

void ScrollView::deactivate() {
    if (std::exchange(isActive_, false)) dispatchEventWith(stage::Event::CLOSE);
}

void UIContent::describe(Describe<UIContent>& type) {
    type.base<SpriteBox, IUIContent>();
}

void UIContent::setContent(const Ref<DisplayObject>& value) {
    insert(content_ = value);
}

DisplayObject* UIContent::getElement(Elements::Path path) const {
    return elementOf(content_, path);
}

void ScreenViewProvider::describe(Describe<ScreenViewProvider>& type) {
    type.base<IMediatorProvider>();
}

void ScreenViewProvider::provide(Object& mediator, const Class*) {
    mediator_ = cast<IMediator>(mediator);
    mediator_->mediate(*view_);
}

void ScreenViewProvider::unProvide() {
    // Emptied first, so a dispose after unProvide does not unmediate twice. A mediator that is
    // already gone is skipped.
    if (const Ref<IMediator> mediator = std::exchange(mediator_, nullptr).lock()) mediator->unmediate();
}

}
