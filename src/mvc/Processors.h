/*
 * Declares the two processors that call a context's links back, first to configure and then to
 * execute.
 */
#pragma once

#include "mvc/IConfigurable.h"

namespace mvc {

class ConfigurationProcessor : public TypeObject, public common::context::IProcessor {
public:
    static void describe(Describe<ConfigurationProcessor>& type);

    /* Nothing is done at setup; the call waits for process. */
    void setup(common::context::Link&) override {}
    void process(common::context::Link& link) override;

    /* Filled by injection and handed to each config call. */
    Weak<common::context::IContext> context;
};

class ExecuteProcessor : public TypeObject, public common::context::IProcessor {
public:
    static void describe(Describe<ExecuteProcessor>& type);

    void setup(common::context::Link&) override {}
    void process(common::context::Link& link) override;

    Weak<common::context::IContext> context;
};

}
