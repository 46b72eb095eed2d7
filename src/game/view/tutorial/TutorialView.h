#pragma once

#include "game/Prelude.h"
#include "stage/display/SpriteBox.h"

namespace game::view {

/// The canvas on which a tutorial step shows its hand. What else is inserted lies over the content.
class TutorialView : public SpriteBox {
public:
    /// Inside something that is scaled already, it must not listen: then it does not fit itself to the stage.
    explicit TutorialView(const Ref<DisplayObject>& content = nullptr, bool listenResize = true);

    DisplayObject* content() const { return content_.get(); }
    void setContent(const Ref<DisplayObject>& content);

private:
    void enteredStage() override;
    void leavingStage() override;
    void fit();

    Weak<SpriteBox> container_;
    Ref<DisplayObject> content_;
    bool listenResize_;
};

}
