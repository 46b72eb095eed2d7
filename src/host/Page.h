#pragma once

#include "base/Listener.h"
#include "base/Value.h"

namespace host {

/// The script of the page that holds the game. Values cross as JSON does.
class Page : public virtual Object {
public:
    /// The id of the page's element that holds the game, and on which its callbacks are registered.
    static constexpr const char* ELEMENT_ID = "gamecontent";

    /// Calls the function that the name, or script expression, stands for. An expression that is no function is only
    /// evaluated. An error in it stays the page's, and the answer is absent.
    virtual Value call(const std::string& name, Arguments arguments) = 0;

    /// The page's calls arrive with the next frame.
    virtual void addCallback(const std::string& name, Listener<Arguments> callback) = 0;
};

}
