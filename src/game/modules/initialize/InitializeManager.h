#pragma once

#include "game/Prelude.h"

namespace game::modules {

/// An object that no context makes, but that wants its members injected before it sets itself up.
class IInitialize : public virtual Object {
public:
    virtual void initialize() = 0;
};

class InitializeManager : public Object {
public:
    static void describe(Describe<InitializeManager>& type) { type.constructor<IInjector&>(); }

    explicit InitializeManager(IInjector& injector) : injector_(injector) {}

    void initialize(IInitialize& value) {
        injector_->inject(value);
        value.initialize();
    }

private:
    Weak<IInjector> injector_;
};

}
