/*
 * Passes each processed link's object to config or execute if it implements the matching
 * interface.
 */
#include "mvc/Processors.h"

#include "common/context/Link.h"

namespace mvc {

using common::context::Link;

void ConfigurationProcessor::describe(Describe<ConfigurationProcessor>& type) {
    // Injected by name; process dereferences it untested, so injection must come first.
    type.base<TypeObject, IProcessor>().inject("context", &ConfigurationProcessor::context);
}

void ConfigurationProcessor::process(Link& link) {
    // A link of another type gives null and is passed over.
    if (auto* configurable = as<IConfigurable>(link.instance())) configurable->config(*context);
}

void ExecuteProcessor::describe(Describe<ExecuteProcessor>& type) {
    type.base<TypeObject, IProcessor>().inject("context", &ExecuteProcessor::context);
}

void ExecuteProcessor::process(Link& link) {
    if (auto* executable = as<IExecutable>(link.instance())) executable->execute(*context);
}

}
