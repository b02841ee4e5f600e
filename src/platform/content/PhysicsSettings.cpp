/*
 * Turns the parsed physics.json into a PhysicsSettings, reporting faults as it goes instead of
 * stopping at the first. Layer names are read first, because a layer's number is its position
 * among the accepted names and a meets list may name a layer that comes later. The lists then
 * become one bit mask per layer, and the tile settings come last since their layer is looked up in
 * the finished table. The shared report's error count, compared before and after, gives the
 * result.
 */
#include "platform/content/PhysicsSettings.h"

#include "platform/content/ContentJson.h"
#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"
#include "platform/physics/PhysicsLayers.h"

namespace sb {

using nlohmann::json;

namespace {

// An accepted layer whose meets list is still plain names. It keeps its place so that ReadMeets
// can point its errors at the right entry.
struct LayerEntry {
    std::string place;
    std::vector<std::string> meets;
};

// The names and, for each, what it says it meets; broken entries are left out.
std::vector<LayerEntry> ReadLayerNames(const json& list, ContentReport& report, LayerTable& out) {
    const std::string file = PhysicsSettings::kFile;
    std::vector<LayerEntry> entries;
    for (size_t i = 0; i < list.size(); ++i) {
        // The place uses the index in the file, which runs ahead of the layer's number once an
        // entry is left out: with entry 1 broken, entry 2 becomes layer 1.
        const std::string place = IndexPlace("", "layers", i);
        if (!list[i].is_object()) {
            report.Error(file, place, "expected a layer with a \"name\" and what it \"meets\"");
            continue;
        }
        Fields fields(list[i], file, place, report);
        std::string name;
        LayerEntry entry{place, {}};
        const bool named = fields.Get("name", name);
        const bool meets = fields.Get("meets", entry.meets);
        fields.Finish();
        if (!named || name.empty()) {
            report.Error(file, KeyPlace(place, "name"), "a layer needs a name");
            continue;
        }
        // The first entry keeps the name and its number; the repeat is dropped together with its
        // meets list.
        if (out.Find(name) >= 0) {
            report.Error(file, KeyPlace(place, "name"), "layer \"" + name + "\" is listed twice");
            continue;
        }
        if (out.names.size() == static_cast<size_t>(PhysicsLayers::kMaxLayers)) {
            report.Error(file, place,
                         "more than " + std::to_string(PhysicsLayers::kMaxLayers) + " layers");
            continue;
        }
        // A fault, but the layer stays in the table, so later layers keep their numbers and lists
        // that name it still resolve.
        if (!meets) {
            report.Error(file, KeyPlace(place, "meets"),
                         "missing: the list of layers \"" + name + "\" meets");
        }
        // Both lists grow together, so with a table that came in empty entries[i] describes layer
        // number i. ReadMeets indexes them side by side and depends on this.
        out.names.push_back(name);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Two layers meet when each lists the other; one-sided is a fault and they do not meet.
void ReadMeets(const std::vector<LayerEntry>& entries, ContentReport& report, LayerTable& out) {
    const std::string file = PhysicsSettings::kFile;
    // Bit j of said[i] is set when layer i lists layer j. Naming a layer twice just sets the same
    // bit again.
    std::vector<uint32_t> said(entries.size(), 0u);
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t k = 0; k < entries[i].meets.size(); ++k) {
            const std::string& other = entries[i].meets[k];
            const int j = out.Find(other);
            if (j < 0) {
                report.Error(file, IndexPlace(entries[i].place, "meets", k),
                             "no layer \"" + other + "\"");
                continue;
            }
            said[i] |= 1u << j;
        }
    }
    out.meets.assign(entries.size(), 0u);
    // If layer 0 lists 1 and layer 1 lists 0, said is {2, 1} and meets comes out the same. A layer
    // meets itself when it lists itself, since there and back are then the same bit.
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = 0; j < entries.size(); ++j) {
            const bool there = (said[i] >> j) & 1u;
            const bool back = (said[j] >> i) & 1u;
            if (there && back) {
                out.meets[i] |= 1u << j;
            } else if (there) {
                // Reported once per pair, from the side that does the listing; on the mirrored
                // pass `there` is false.
                report.Error(file, KeyPlace(entries[i].place, "meets"),
                             "\"" + out.names[i] + "\" meets \"" + out.names[j] + "\" but \"" +
                                 out.names[j] + "\" does not meet \"" + out.names[i] + "\"");
            }
        }
    }
}

void ReadTiles(const json* tiles, ContentReport& report, PhysicsSettings& out) {
    const std::string file = PhysicsSettings::kFile;
    if (!tiles || !tiles->is_object()) {
        report.Error(file, "tiles",
                     "expected the solid tile layers, and the layer and tag of their collision");
        return;
    }
    Fields fields(*tiles, file, "tiles", report);
    const bool listed = fields.Get("solidLayers", out.solidTileLayers);
    const bool layered = fields.Get("layer", out.tileLayer);
    const bool tagged = fields.Get("tag", out.tileTag);
    fields.Finish();
    if (!listed) {
        report.Error(file, "tiles.solidLayers", "missing: the tile layers that are solid");
    }
    if (!layered || out.layers.Find(out.tileLayer) < 0) {
        report.Error(file, "tiles.layer", "expected one of the layers above");
        // Emptied so that a name without a layer in the table is not passed on.
        out.tileLayer.clear();
    }
    if (!tagged || out.tileTag.empty()) {
        report.Error(file, "tiles.tag", "expected the tag of the tiles' collision");
    }
}

}  // namespace

bool ReadPhysicsSettings(const json& doc, ContentReport& report, PhysicsSettings& out) {
    const std::string file = PhysicsSettings::kFile;
    if (!doc.is_object()) {
        report.Error(file, "", "expected an object with \"layers\" and \"tiles\"");
        return false;
    }
    // The report may already hold errors from elsewhere, so success means that none were added
    // here, not that the count is zero.
    const int errors = report.Errors();
    Fields fields(doc, file, "", report);
    const json* layers = fields.Raw("layers");
    const json* tiles = fields.Raw("tiles");
    fields.Finish();
    if (!layers || !layers->is_array()) {
        report.Error(file, "layers", "expected the list of physics layers");
    } else {
        std::vector<LayerEntry> entries = ReadLayerNames(*layers, report, out.layers);
        ReadMeets(entries, report, out.layers);
        if (out.layers.Find("Default") < 0) {
            report.Error(file, "layers",
                         "no layer \"Default\", the layer of every object that names none");
        }
    }
    ReadTiles(tiles, report, out);
    return report.Errors() == errors;
}

}  // namespace sb
