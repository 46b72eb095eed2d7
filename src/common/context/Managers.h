#pragma once

#include "common/context/IContext.h"
#include "common/context/Link.h"

// The three queues of a context, each with the phase that empties it.
namespace common::context {

using Links = std::vector<Ref<Link>>;

/// A class is mapped as its own singleton, an object under its class.
void mapItem(injection::IInjector& injector, const Value& item);

class ExtensionManager : public TypeObject, public IDisposable {
public:
    static void describe(Describe<ExtensionManager>& type);

    explicit ExtensionManager(IContext& context) : context_(context) {}

    void add(const Value& item) { queue_.push_back(item); }
    bool hasQueued() const { return !queue_.empty(); }
    /// Extensions that are queued meanwhile are extended too, after the others.
    void initialize();
    /// Extends the context, unless this very object has done so before.
    void install(IExtension& extension);
    void dispose() override;

private:
    Weak<IContext> context_;
    Value::Array queue_;
    std::vector<Ref<IExtension>> extensions_;
};

class LinkManager : public TypeObject, public IDisposable {
public:
    static void describe(Describe<LinkManager>& type);

    explicit LinkManager(IContext& context) : context_(context) {}

    Link& add(const Value& item);
    bool hasQueued() const { return !queue_.empty(); }
    /// Maps every queued link before it makes the first, so they may need each other in any order. Gives those links.
    Links initialize();
    void install(Link& link) { links_.push_back(&link); }

    Links collection() const { return links_; }
    Ref<Link> findBeanById(std::string_view name) const;
    /// By the exact class of the implementation.
    Ref<Link> findBeanByType(const Class& type) const;
    Ref<Link> removeBeanById(std::string_view name) { return remove(findBeanById(name)); }
    Ref<Link> removeBeanByType(const Class& type) { return remove(findBeanByType(type)); }
    void dispose() override;

private:
    Ref<Link> remove(Ref<Link> link);

    Weak<IContext> context_;
    Links queue_, links_;
};

class ProcessorManager : public TypeObject, public IDisposable {
public:
    static void describe(Describe<ProcessorManager>& type);

    explicit ProcessorManager(IContext& context) : context_(context) {}

    void add(const Value& item) { queue_.push_back(item); }
    bool hasQueued() const { return !queue_.empty(); }
    void initialize();
    void install(IProcessor& processor, bool inject = false);

    void setup(Link& link) { setupCollection({&link}); }
    void process(Link& link) { processCollection({&link}); }
    /// Processor by processor, each over all the links.
    void setupCollection(const Links& links) { run(&IProcessor::setup, links); }
    void processCollection(const Links& links) { run(&IProcessor::process, links); }
    void injectProcessors();
    void dispose() override;

private:
    void run(void (IProcessor::*step)(Link&), const Links& links);

    Weak<IContext> context_;
    Value::Array queue_;
    std::vector<Ref<IProcessor>> processors_;
};

}
