#pragma once

#include "bake/core/Xml.h"

namespace bake {

/// Files whose names begin with "_" hold only templates, for the sources in and below their folder.
bool isTemplateFile(const Path& file);

/// The template files that `source` sees, from `root` down to its own folder.
std::vector<Path> templateFilesFor(const Path& source, const Path& root);

/// Reads an XML source and writes out its templates, loops and conditions (docs/content.md, "Templates").
/// A later template replaces an earlier one of its name, and the source's own come last.
pugi::xml_document expandTemplates(const Path& source, const std::vector<Path>& templateFiles);

}
