#pragma once
// The journal that makes one batch of saved files reach the disk all together.
//
// Before any saved file of a batch is replaced, every new text of the batch is written to
// one journal file, "saves.journal", with its length and a checksum, and flushed to the
// disk. Only then are the files replaced; once they are on the disk the journal is
// removed. A crash between the two leaves a whole journal, which the next launch completes
// before anything is loaded; a crash while the journal itself is written leaves no journal
// (it is written under a temporary name and renamed when whole) or a torn one, which is
// dropped: the files then still hold the batch before.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Logger;

struct SavedText {
    std::string file;  // a plain name in the documents folder
    std::string text;
};

inline constexpr const char* journalFileName = "saves.journal";
inline constexpr const char* journalTemporaryName = "saves.journal.tmp";

// Whether `name` is a plain file name of the folder (no folder part, not "." or "..").
bool isPlainFileName(std::string_view name);

// The journal's bytes for the batch.
std::string journalText(const std::vector<SavedText>& files);

// The batch a journal holds, when it is whole: every length and the checksum agree and
// every name is plain. Nothing for a torn or foreign file.
std::optional<std::vector<SavedText>> readJournal(std::string_view bytes);

// Launch: completes the batch a whole journal holds (every file written anew, then the
// journal removed) or drops a torn or unfinished one, with one log line either way. To be
// run before the first saved file is loaded.
//
// Anything but a plain file at "saves.journal" or "saves.journal.tmp" (a folder, a link, a
// pipe) is no journal of ours: it is moved aside as a damaged saved file is
// ("<name>.corrupt", or the first free "<name>.corrupt-N"), with one log line, so saving
// can go on.
//
// When some files of a whole journal cannot be written (disk full, an I/O error), the
// journal is kept and those files are given back: the writer carries them in every batch
// until they are on the disk (engine/save/SaveWriter.h), so the journal that replaces this
// one holds them too.
std::vector<SavedText> completeUnfinishedSave(const std::filesystem::path& folder, Logger& log);

}  // namespace engine
