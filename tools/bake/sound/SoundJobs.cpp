/*
 * Reads the recipes at once but puts the rendering off: each sound element becomes a job that
 * performs it and stores the MP3.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/core/Templates.h"
#include "bake/sound/Score.h"

#include <memory>

namespace bake::sound {

void addSoundJobs(Jobs& jobs, const Path& folder) {
    for (const Path& file : listFiles(folder, ".xml")) {
        if (isTemplateFile(file)) continue;
        // An xml_node only points into its document, so the jobs share the document to keep it
        // alive.
        const auto recipes =
            std::make_shared<pugi::xml_document>(expandTemplates(file, templateFilesFor(file, folder)));
        for (const pugi::xml_node sound : recipes->document_element()) {
            const std::string name = blaming(file, [&] { return required(sound, "name"); });
            const auto run = [recipes, sound, name, file](Outputs& outputs) {
                try {
                    outputs["sounds/" + name + ".mp3"] = perform(sound).toMp3();
                } catch (const std::runtime_error& error) {
                    throw SourceError(file, name + ": " + error.what());
                }
            };
            // The text is taken after expansion, so it shows a change in a template as well.
            jobs.push_back({name, "sound", {}, run, toText(sound)});
        }
    }
}

}
