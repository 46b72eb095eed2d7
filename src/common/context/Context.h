#pragma once

#include "common/context/Managers.h"
#include "common/injection/Injector.h"

namespace common::context {

/// Queues what is installed until `initialize`, which extends, then makes the links, then runs the processors over
/// them. From then on `install` does all three at once for its own items.
class Context : public TypeObject, public virtual IContext {
public:
    static void describe(Describe<Context>& type);

    explicit Context(IContext* parent = nullptr);

    IContext& installItems(Arguments items) override;
    injection::IInjector& injector() const override { return *injector_; }
    IContext* parent() const override { return parent_.get(); }
    void setParent(IContext* parent);

    /// These see only the links that have been made.
    Ref<Link> getBean(const Value& nameOrType) const;
    Links getBeans(const Class& type) const;
    std::vector<Ref<Object>> getObjects(const Class& type) const;

    void map(const Value& value) { mapItem(*injector_, value); }

    bool initialized() const { return initialized_; }
    void initialize();

protected:
    /// Empties the queues; what is installed meanwhile is handled in a further round.
    virtual void initializeContent();

private:
    void handleQueues();

    bool initialized_ = false, handlingQueues_ = false;
    Weak<IContext> parent_;
    Ref<injection::Injector> injector_ = make<injection::Injector>();
    ExtensionManager extensions_{*this};
    LinkManager links_{*this};
    ProcessorManager processors_{*this};
};

}
