#pragma once

#include "game/view/waiting/WaitingManager.h"

namespace game::view {

/// The part of a window that shows an answer of the server. Until that comes, a spinner turns in its place, and what it
/// showed last can be neither seen nor touched.
class AwaitedContent : public Object {
public:
    static void describe(Describe<AwaitedContent>& type);

    AwaitedContent(Container& window, DisplayObject& part) : window_(window), part_(part) {}

    void await();
    /// Fades it in.
    void reveal();

private:
    Weak<WaitingManager> waiting_;
    Weak<Juggler> juggler_;
    Weak<Container> window_;
    Weak<DisplayObject> part_;
};

}
