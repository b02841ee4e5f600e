/*
 * Shows sheets and animation machines in a fixed pool of cells, and plays sounds from buttons.
 * Start() collects the names, hooks up the buttons, builds the cells and opens page 0; after that
 * ShowPage() refills the same cells for each page. Sheet pages come first and machine pages
 * follow, and ShowPage() hands each cell to ShowSheet() or ShowMachine(). A cell has two possible
 * drivers: Update() steps the frames of a plain sheet, while a MachinePreview plays a machine
 * through the Animator. Its CurrentState() being empty is what tells Update() that the cell is its
 * own.
 */
#include "app/Gallery.h"

#include <algorithm>
#include <filesystem>

#include "app/MachinePreview.h"
#include "game/data/Settings.h"
#include "game/data/SettingsLoader.h"
#include "platform/audio/Audio.h"
#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sb {
namespace fs = std::filesystem;

namespace {

// Sheet names are paths under the art folder with forward slashes and no extension: "a/b.json"
// becomes "a/b". That is the form SpriteLibrary::Find() is given later. Directory order is
// unspecified, hence the sort.
std::vector<std::string> SheetNames() {
    std::vector<std::string> names;
    const fs::path root = SpriteLibrary::ArtDir();
    std::error_code error;
    // The error_code overloads report failure without throwing. A missing folder gives an empty
    // list, and an error on the way ends the walk with the names found so far.
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".json") {
            fs::path relative = fs::relative(it->path(), root);
            names.push_back(relative.replace_extension("").generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The enemy and boss machines, "enemies/imp" and the like, sorted.
std::vector<std::string> MachineNames() {
    std::vector<std::string> names;
    const fs::path root = AnimatorLibrary::AnimDir();
    for (const char* folder : {"enemies", "bosses"}) {
        // A fresh error for each folder, so a missing "enemies" does not keep "bosses" from being
        // read.
        std::error_code error;
        for (auto it = fs::directory_iterator(root / folder, error);
             !error && it != fs::directory_iterator(); it.increment(error)) {
            if (it->path().extension() == ".json") {
                names.push_back(std::string(folder) + "/" + it->path().stem().string());
            }
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Enemies before bosses, each group by name.
        const bool aBoss = a.starts_with("bosses/");
        const bool bBoss = b.starts_with("bosses/");
        // Across the groups, a goes first exactly when b is the boss. Plain string order would put
        // "bosses/" ahead of "enemies/".
        return aBoss != bBoss ? bBoss : a < b;
    });
    return names;
}

// `fill` is the share of the cell a frame may take.
float FitInCell(const SpriteSheet& sheet, float cellW, float cellH, float pixelsPerUnit,
                float fill) {
    // Big sheets (bosses, stories) shrink to their cell; small ones keep their size.
    return std::min({1.0f, fill * cellW / (sheet.frameWidth * pixelsPerUnit / sheet.pixelsPerUnit),
                     fill * cellH / (sheet.frameHeight * pixelsPerUnit / sheet.pixelsPerUnit)});
}

}  // namespace

void Gallery::Read(Fields& fields) {
    fields.GetRef("previousPage", previousPage_);
    fields.GetRef("nextPage", nextPage_);
    fields.GetRef("previousClip", previousClip_);
    fields.GetRef("nextClip", nextClip_);
    fields.GetRef("nextMusic", nextMusic_);
    fields.GetRef("pageLabel", pageLabel_);
    fields.GetRef("clipLabel", clipLabel_);
    fields.Get("columns", columns);
    fields.Get("rows", rows);
    // Both numbers are divisors in the page and cell arithmetic, so content that gives zero or
    // less is raised to 1.
    columns = std::max(1, columns);
    rows = std::max(1, rows);
}

void Gallery::Start() {
    sheets_ = SheetNames();
    machines_ = MachineNames();
    Settings settings;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // clipNames_ and clips_ grow together and share their indexes. If the settings do not load,
    // both stay empty and PlayClip() does nothing.
    if (LoadSettings(ContentPath("settings.json"), settings, errors, warnings)) {
        for (const Settings::ClipSlot& slot : Settings::ClipSlots()) {
            clipNames_.push_back(slot.name);
            clips_.push_back(settings.*slot.path);
        }
    }
    for (const char* m :
         {"menu", "world1", "world2", "world3", "world4", "world5", "world6", "boss", "story"}) {
        musics_.push_back(std::string("audio/music/") + m + ".ogg");
    }
    if (previousPage_) {
        // No range check is needed here: ShowPage() wraps whatever number it gets, so going back
        // from the first page opens the last.
        previousPage_->onClick = [this] { ShowPage(page - 1); };
    }
    if (nextPage_) {
        nextPage_->onClick = [this] { ShowPage(page + 1); };
    }
    if (previousClip_) {
        previousClip_->onClick = [this] { PlayClip(clip - 1); };
    }
    if (nextClip_) {
        nextClip_->onClick = [this] { PlayClip(clip + 1); };
    }
    if (nextMusic_) {
        nextMusic_->onClick = [this] {
            // music starts at -1, so the first press plays entry 0; after entry 8, the last of
            // nine, (8 + 1) % 9 leads back to 0.
            music = (music + 1) % static_cast<int>(musics_.size());
            world().audio().PlayMusic(musics_[static_cast<size_t>(music)], true);
            if (clipLabel_) {
                clipLabel_->text = "music: " + musics_[static_cast<size_t>(music)];
            }
        };
    }
    // The cells must exist before ShowPage(), which only places and fills those already in cells_.
    Layout();
    ShowPage(0);
}

// Builds the cells once, as many as a full page needs. They have no position yet: that depends on
// the rows of the page on show, so Arrange() sets it.
void Gallery::Layout() {
    for (int i = 0; i < rows * columns; ++i) {
        Cell cell;
        cell.object = world().CreateObject("Cell", gameObject());
        cell.sprite = cell.object->AddComponent<SpriteRenderer>();
        cell.object->AddComponent<Animator>();
        cell.preview = cell.object->AddComponent<MachinePreview>();
        GameObject* label = world().CreateObject("Label", gameObject());
        cell.label = label->AddComponent<Text>();
        cell.label->fontSize = 16;
        cell.label->anchor = {0.0f, 0.0f};
        cells_.push_back(cell);
    }
}

// The size in screen pixels. A 1280x720 screen with 6 columns gives a width of about 213; the
// height is (720 - 90 - 150) / 4 = 120 with four rows, or 480 with one.
Vec2 Gallery::CellSize(int rowsOnPage) const {
    const Vec2 screen = world().screenSize;
    return {screen.x / static_cast<float>(columns),
            (screen.y - kTop - kBottom) / static_cast<float>(rowsOnPage)};
}

void Gallery::Arrange(int rowsOnPage) {
    const Camera* camera = Camera::Main(world());
    if (!camera) {
        Log::Write("gallery: no camera");
        return;
    }
    const Vec2 cell = CellSize(rowsOnPage);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int r = static_cast<int>(i) / columns;
        const int c = static_cast<int>(i) % columns;
        // Cells past the rows of this page stay blank; park them on the last row.
        const float row = static_cast<float>(std::min(r, rowsOnPage - 1));
        const Vec2 centre{cell.x * (static_cast<float>(c) + 0.5f), kTop + cell.y * (row + 0.5f)};
        // Screen y grows downward here, so the object sits below the cell's centre and its label a
        // little lower still: 36 and about 50 pixels down in a cell 120 high.
        cells_[i].object->SetPosition(camera->ScreenToWorld({centre.x, centre.y + cell.y * 0.3f}));
        cells_[i].label->size = {cell.x - 8.0f, 22.0f};
        cells_[i].label->offset = {centre.x, centre.y + cell.y * 0.42f};
    }
}

int Gallery::MachinePage() const {
    const int perPage = columns * rows;
    // Division rounded up: 50 sheets at 24 a page give (50 + 23) / 24 = 3, so the sheets take
    // pages 0 to 2 and the machines start at 3. With no sheets the machines start at 0.
    return (static_cast<int>(sheets_.size()) + perPage - 1) / perPage;
}

int Gallery::Pages() const {
    const int perPage = columns * rows;
    const int machinePages = (static_cast<int>(machines_.size()) + perPage - 1) / perPage;
    // At least one page even when both lists are empty, because ShowPage() takes a remainder by
    // this number.
    return std::max(1, MachinePage() + machinePages);
}

void Gallery::ShowPage(int p) {
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one. With 5 pages, -1 gives -1, then 4; page 5 gives 0.
    page = (p % Pages() + Pages()) % Pages();
    const Camera* camera = Camera::Main(world());
    const float pixelsPerUnit = camera ? camera->PixelsPerUnit() : 64.0f;
    const bool machines = page >= MachinePage();
    // Index of the page's first item within its own list, which is why machine pages count from
    // MachinePage().
    const int first = (machines ? page - MachinePage() : page) * columns * rows;
    // Machines fill only the rows they need, each row taller: characters read better big.
    int rowsOnPage = rows;
    if (machines) {
        const int left = static_cast<int>(machines_.size()) - first;
        // Rows rounded up: 8 machines left in 6 columns need 2. The clamp keeps one row when none
        // are left, and no more than the pool holds when several pages remain.
        rowsOnPage = std::clamp((left + columns - 1) / columns, 1, rows);
    }
    Arrange(rowsOnPage);
    const Vec2 cell = CellSize(rowsOnPage);
    const float cellW = cell.x;
    const float cellH = cell.y;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const size_t index = static_cast<size_t>(first) + i;
        if (machines && i >= static_cast<size_t>(rowsOnPage * columns)) {
            // The list's size is one past its last index, which ShowMachine() takes as a request
            // for a blank cell.
            ShowMachine(cells_[i], machines_.size(), cellW, cellH, pixelsPerUnit);
        } else if (machines) {
            ShowMachine(cells_[i], index, cellW, cellH, pixelsPerUnit);
        } else {
            ShowSheet(cells_[i], index, cellW, cellH, pixelsPerUnit);
        }
    }
    if (pageLabel_) {
        pageLabel_->text = "page " + std::to_string(page + 1) + " / " + std::to_string(Pages()) +
                           " — " +
                           (machines ? std::to_string(machines_.size()) + " enemy and boss machines"
                                     : std::to_string(sheets_.size()) + " sheets");
    }
}

void Gallery::ShowSheet(Cell& cell, size_t index, float cellW, float cellH, float pixelsPerUnit) {
    // Stops the machine a previous page may have left here. This disables the Animator and empties
    // CurrentState(), so Update() takes over the frames.
    cell.preview->Show(nullptr, "", nullptr);
    const SpriteSheet* sheet =
        index < sheets_.size() ? SpriteLibrary::Find(sheets_[index]) : nullptr;
    cell.sprite->SetSprite(sheet, 0);
    cell.label->text = index < sheets_.size() ? sheets_[index] : "";
    if (sheet) {
        // A 256-pixel square frame at 32 pixels per unit covers 512 screen pixels under a camera
        // at 64. In a cell of 213 by 120 the height decides: 0.8 * 120 / 512 is about 0.19.
        const float fit = FitInCell(*sheet, cellW, cellH, pixelsPerUnit, 0.8f);
        cell.object->SetLocalScale({fit, fit});
    }
}

void Gallery::ShowMachine(Cell& cell, size_t index, float cellW, float cellH, float pixelsPerUnit) {
    const AnimatorController* controller =
        index < machines_.size() ? AnimatorLibrary::Find(machines_[index]) : nullptr;
    // Clears the sheet of the previous page, which would otherwise stay visible when the cell is
    // blank or its machine does not load.
    cell.sprite->SetSprite(nullptr, 0);
    // Set before Show(), which writes the label only when there is a controller. The failure
    // message therefore stays, and a working machine's title replaces the empty text.
    cell.label->text =
        index < machines_.size() && !controller ? machines_[index] + ": does not load" : "";
    // "imp" rather than "enemies/imp": the labels stay on one line.
    const std::string title =
        index < machines_.size() ? fs::path(machines_[index]).filename().string() : "";
    cell.preview->Show(controller, title, cell.label);
    if (controller) {
        // Sized by the entry state's sheet, so every state of one character keeps one scale.
        const AnimationClip& clip = controller->clips[static_cast<size_t>(
            controller->states[static_cast<size_t>(controller->entry)].clip)];
        if (clip.sheet) {
            // Character frames keep headroom for swings and wings: they may fill the cell.
            const float fit = FitInCell(*clip.sheet, cellW, cellH, pixelsPerUnit, 1.05f);
            cell.object->SetLocalScale({fit, fit});
        }
    }
}

void Gallery::PlayClip(int index) {
    if (clips_.empty()) {
        return;
    }
    const int count = static_cast<int>(clips_.size());
    // Wraps both ways like ShowPage(): with 30 clips, 30 gives 0 and -1 gives 29. The label counts
    // from 1.
    clip = (index % count + count) % count;
    world().audio().PlayOneShot(clips_[static_cast<size_t>(clip)], 1.0f, 1.0f);
    if (clipLabel_) {
        clipLabel_->text = std::to_string(clip + 1) + "/" + std::to_string(count) + " " +
                           clipNames_[static_cast<size_t>(clip)];
    }
}

void Gallery::Update() {
    // Every sheet plays its frames at 8 a second, whatever its length; machines play themselves.
    time_ += world().clock.UnscaledDeltaTime();
    // One counter serves all the sheets, each taking its own remainder: after 1.5 seconds the tick
    // is 12, so a sheet of 5 frames shows frame 2.
    const int tick = static_cast<int>(time_ * 8.0f);
    for (Cell& cell : cells_) {
        if (cell.preview->CurrentState().empty() && cell.sprite->sheet &&
            cell.sprite->sheet->frames > 1) {
            cell.sprite->frame = tick % cell.sprite->sheet->frames;
        }
    }
}

}  // namespace sb
