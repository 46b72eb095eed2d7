#pragma once

#include "game/view/waiting/WaitingManager.h"

namespace game::view {

/// The part of a window that shows an answer of the server. Until that comes, a spinner turns in the middle of the
/// window, and what the part showed last can be neither seen nor touched: a tap on it would act on the last answer.
class AwaitedContent : public Object {
public:
    static void describe(Describe<AwaitedContent>& type);

    /// The spinner stands at the middle of `window`.
    AwaitedContent(Container& window, DisplayObject& part) : window_(window), part_(part) {}

    void await();
    /// Fades it in over a second from where it stands: an answer that comes while it fades starts the second again.
    void reveal();

private:
    Weak<WaitingManager> waiting_;
    Weak<Juggler> juggler_;
    Weak<Container> window_;
    Weak<DisplayObject> part_;
};

}
