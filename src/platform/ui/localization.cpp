/*
 * Looks up texts by key and by the column of the current language. The public queries first go
 * through ensureLoaded, directly or by way of language(), and it hands the resource's text to
 * loadCsv. languages_ and each entry's texts share one column index, and currentColumn_ caches
 * that index for current_, so it has to be recomputed whenever the dictionary or the language
 * changes.
 */
#include "platform/ui/localization.h"

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/ui/csv_table.h"

namespace cc {

void Localization::report(const std::string& what) {
    // One message per object: reload() does not reset the flag, so later problems go unlogged.
    if (reported_) return;
    reported_ = true;
    logWarning("localisation dictionary \"" + std::string(kResourceName) + "\": " + what);
}

bool Localization::loadCsv(std::string_view csv) {
    // Counts as the load, so a dictionary passed in directly is not replaced by the resource on
    // the next query.
    loadAttempted_ = true;
    languages_.clear();
    entries_.clear();
    CsvTable table = parseCsv(csv);
    bool ok = table.faults.empty();
    if (!ok) report(table.faults.front());
    if (table.rows.empty() || table.rows[0].size() < 2) {
        report("no header with language columns");
        currentColumn_ = -1;
        return false;
    }
    for (size_t c = 1; c < table.rows[0].size(); ++c) languages_.push_back(table.rows[0][c]);
    for (size_t r = 1; r < table.rows.size(); ++r) {
        auto& row = table.rows[r];
        if (row.empty() || row[0].empty()) continue;
        std::string key = std::move(row[0]);
        // Dropping the key cell lines the texts up with languages_: header "key,A,B" gives {A, B},
        // and row "ok,x,y" gives {x, y}, so column 1 is B and y.
        row.erase(row.begin());
        if (entries_.count(key)) {
            report("key \"" + key + "\" appears twice; the first is kept");
            ok = false;
            continue;
        }
        entries_.emplace(std::move(key), std::move(row));
    }
    // A language already chosen is looked up again, since its column may have moved or gone; with
    // none chosen, language() decides later.
    currentColumn_ = current_.empty() ? -1 : columnOf(current_);
    return ok;
}

void Localization::ensureLoaded() {
    if (loadAttempted_) return;
    // Set before trying, so a missing resource is not searched for on every query.
    loadAttempted_ = true;
    std::shared_ptr<TextAsset> asset =
        resources_ && resources_->texts().known(kResourceName) ? resources_->texts().get(kResourceName) : nullptr;
    if (!asset) {
        report("missing");
        return;
    }
    loadCsv(asset->text);
}

int Localization::columnOf(std::string_view language) const {
    if (language.empty()) return -1;  // a column without a name in the header is no language
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == language) return int(i);
    return -1;
}

const std::vector<std::string>& Localization::languages() {
    ensureLoaded();
    return languages_;
}

bool Localization::hasLanguage(std::string_view name) {
    ensureLoaded();
    return columnOf(name) >= 0;
}

const std::string& Localization::language() {
    ensureLoaded();
    if (current_.empty()) {
        // The stored name is taken even when the dictionary lacks it; the column is then -1 and
        // Get returns keys.
        std::string stored = readStoredLanguage ? readStoredLanguage() : std::string();
        current_ = stored.empty() ? defaultLanguage : std::move(stored);
        currentColumn_ = columnOf(current_);
    }
    return current_;
}

bool Localization::setLanguage(std::string_view name) {
    ensureLoaded();
    const int col = columnOf(name);
    if (col < 0) return false;
    current_.assign(name);
    currentColumn_ = col;
    // Called once both fields are updated, so the hook already sees the new language.
    if (storeLanguage) storeLanguage(current_);
    return true;
}

std::string Localization::Get(std::string_view key) {
    // Called for its effect: it loads the dictionary and settles currentColumn_.
    language();
    // A row may have fewer cells than the header; a missing cell and an empty one both fall back
    // to the key.
    if (currentColumn_ >= 0)
        if (auto it = entries_.find(key); it != entries_.end())
            if (size_t(currentColumn_) < it->second.size() && !it->second[size_t(currentColumn_)].empty())
                return it->second[size_t(currentColumn_)];
    return std::string(key);
}

bool Localization::has(std::string_view key) {
    language();
    if (currentColumn_ < 0) return false;
    auto it = entries_.find(key);
    return it != entries_.end() && size_t(currentColumn_) < it->second.size() &&
           !it->second[size_t(currentColumn_)].empty();
}

}  // namespace cc
