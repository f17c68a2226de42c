/*
 * Keeps saved games as files in the data folder: the content under the game's own name, with
 * metadata, cover image and a waiting conflicting copy beside it under suffixes. An open resolves
 * such a copy and puts the name into mOpenGames; reads and commits demand that entry, and a
 * successful commit takes it out, so the next commit needs a new open. Files found unfit to read
 * are set aside under another name and listed in mSetAsides. Requests that take a callback answer
 * it before they return.
 */
#include "host/services/OfflineGameServices.h"

#include "host/core/Engine.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Host {
namespace {

// A game "slot1" has the files slot1, slot1.meta and slot1.cover, and a conflicting copy adds
// slot1.conflict and slot1.conflict.meta. IsValidFilename refuses names that end in one of these
// suffixes, or a game called slot1.meta would write over the metadata of slot1.
constexpr std::string_view MetadataSuffix = ".meta";
constexpr std::string_view CoverSuffix = ".cover";
constexpr std::string_view ConflictSuffix = ".conflict";

constexpr std::string_view DescriptionKey = "Description";
constexpr std::string_view PlayedTimeKey = "PlayedTimeMs";
constexpr std::string_view CoverImageKey = "CoverImage";

DataFolder& Data() {
    return Engine::Current().dataFolder();
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Keeps a description on one line, because ParseMetadata splits the file at line breaks. The
// backslash is doubled so that a typed backslash followed by n does not come back as a line break.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        if (text[i] == '\\')
            plain += '\\';
        else if (text[i] == 'n')
            plain += '\n';
        else
            return std::nullopt;
    }
    return plain;
}

} // namespace

// Gives none both for a missing file and for an unfit one, which it passes to SetAsideFile first.
// Another file system failure goes on to the caller, where the requests turn it into
// InternalError.
std::optional<std::vector<std::uint8_t>> OfflineGameServices::ReadFile(std::string_view name,
                                                                       std::size_t limit) {
    try {
        return Data().ReadAllBytes(name, limit);
    } catch (const UnfitFileError& unfit) {
        SetAsideFile(name, unfit.what());
    } catch (const std::filesystem::filesystem_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) throw;
    }
    return std::nullopt;
}

// Missing metadata is that of a new game; metadata that cannot be read is taken as such too, since the
// content beside it is what counts.
SavedGameMetadata OfflineGameServices::ReadMetadataFile(std::string_view name) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(name, MaxMetadataBytes);
    if (!bytes) return {};
    const std::optional<SavedGameMetadata> metadata =
        ParseMetadata(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (metadata) return *metadata;
    LogWarning("The saved game metadata " + std::string(name) + " cannot be read; it is taken as empty.");
    return {};
}

// Goes before a write over a file whose content this request has not read: an unfit file is kept
// under its other name and not lost under the new content.
void OfflineGameServices::SetAsideIfUnfit(std::string_view name, std::size_t limit) {
    try {
        Data().CheckReadable(name, limit);
    } catch (const UnfitFileError& unfit) {
        SetAsideFile(name, unfit.what());
    }
}

void OfflineGameServices::SetAsideFile(std::string_view name, const std::string& reason) {
    DataFolder& folder = Data();
    if (!folder.SetAside(name)) return;
    Forget(name);
    const std::string aside = DataFolder::SetAsideName(name);
    mSetAsides.push_back({std::string(name), aside, reason});
    LogWarning("The saved game file " + folder.PathOf(name).string() + " is set aside as " +
               folder.PathOf(aside).string() + ": " + reason);
}

void OfflineGameServices::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    // The size is noted after the write, so a write that throws leaves the earlier entry in
    // mWritten.
    Data().WriteAllBytes(name, bytes);
    if (const auto known = mWritten.find(name); known != mWritten.end())
        known->second = bytes.size();
    else
        mWritten.emplace(std::string(name), bytes.size());
}

void OfflineGameServices::Remove(std::string_view name) {
    Data().Delete(name);
    Forget(name);
}

void OfflineGameServices::Forget(std::string_view name) {
    if (const auto known = mWritten.find(name); known != mWritten.end()) mWritten.erase(known);
}

// Sign-in succeeds exactly when a user name is set, so a later call without one signs the player
// out. Leftover temporaries are cleared before the callback gets a chance to open a saved game.
void OfflineGameServices::Authenticate(std::function<void(SignInStatus)> callback) {
    mAuthenticated = !mUserName.empty();
    if (mAuthenticated)
        for (const std::filesystem::path& file : Data().RemoveStaleTemporariesIn(Folder))
            Log("The temporary file " + file.string() +
                " of a saved game write that never ended is removed.");
    if (callback) callback(mAuthenticated ? SignInStatus::Success : SignInStatus::Canceled);
}

void OfflineGameServices::ReportProgress(std::string_view achievementId, double progress,
                                         std::function<void(bool success)> callback) {
    // Kept even when nobody is signed in, unlike the scores of ReportScore; the callback still
    // gets false then.
    mReports.push_back({std::string(achievementId), progress});
    if (callback) callback(mAuthenticated);
}

std::string OfflineGameServices::DataFileOf(std::string_view filename) {
    return std::string(Folder) + "/" + std::string(filename);
}

std::string OfflineGameServices::MetadataFileOf(std::string_view filename) {
    return DataFileOf(filename) + std::string(MetadataSuffix);
}

bool OfflineGameServices::IsValidFilename(std::string_view filename) {
    // Without a slash and without a leading dot, names such as ".." and "a/b" are refused, so an
    // accepted name stays directly inside Folder.
    if (filename.empty() || filename.size() > MaxFilenameLength || filename.front() == '.') return false;
    for (const char c : filename) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '.' || c == '_' || c == '~';
        if (!allowed) return false;
    }
    for (const std::string_view suffix : {MetadataSuffix, CoverSuffix, ConflictSuffix})
        if (filename.ends_with(suffix)) return false;
    return true;
}

// A description "Level 2" with 90000 ms played and a cover gives the lines Description=Level 2,
// PlayedTimeMs=90000 and CoverImage=1. Filename and IsOpen are not stored; OpenFiles and
// CommitUpdate fill them in.
std::string OfflineGameServices::WriteMetadata(const SavedGameMetadata& metadata) {
    return std::string(DescriptionKey) + "=" + Escaped(metadata.Description) + "\n" + std::string(PlayedTimeKey) +
           "=" + std::to_string(metadata.TotalTimePlayed.count()) + "\n" + std::string(CoverImageKey) + "=" +
           (metadata.HasCoverImage ? "1" : "0") + "\n";
}

// Strict on what is there and lenient on what is not: a line without "=", an unknown or repeated
// key or a bad value refuses the whole text, while a missing key keeps its default, so empty text
// gives default metadata.
std::optional<SavedGameMetadata> OfflineGameServices::ParseMetadata(std::string_view text) {
    SavedGameMetadata metadata;
    bool seen[3] = {false, false, false};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Splits at the first "=", so a description such as a=b keeps its own sign.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        const int index = key == DescriptionKey ? 0 : key == PlayedTimeKey ? 1 : key == CoverImageKey ? 2 : -1;
        if (index < 0 || seen[index]) return std::nullopt;
        seen[index] = true;
        if (index == 0) {
            std::optional<std::string> description = Unescaped(value);
            if (!description) return std::nullopt;
            metadata.Description = std::move(*description);
        } else if (index == 1) {
            std::int64_t milliseconds = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), milliseconds);
            if (error != std::errc() || stop != value.data() + value.size() || value.empty() || milliseconds < 0)
                return std::nullopt;
            metadata.TotalTimePlayed = std::chrono::milliseconds(milliseconds);
        } else {
            if (value != "0" && value != "1") return std::nullopt;
            metadata.HasCoverImage = value == "1";
        }
    }
    return metadata;
}

SavedGameMetadata OfflineGameServices::OpenFiles(const std::string& filename, ConflictResolutionStrategy strategy) {
    const std::string dataName = DataFileOf(filename);
    const std::string metadataName = MetadataFileOf(filename);
    const std::string conflictName = dataName + std::string(ConflictSuffix);
    const std::string conflictMetadataName = conflictName + std::string(MetadataSuffix);

    SavedGameMetadata metadata = ReadMetadataFile(metadataName);
    if (const std::optional<std::vector<std::uint8_t>> theirs = ReadFile(conflictName, MaxDataBytes)) {
        SavedGameMetadata theirMetadata = ReadMetadataFile(conflictMetadataName);
        // The copy comes without a cover file, so a flag in its metadata would promise an image
        // that the branch below removes.
        theirMetadata.HasCoverImage = false;
        const bool ours = Data().Exists(dataName);
        // With 60000 ms here and 90000 ms in the copy, UseLongestPlaytime takes the copy; equal
        // times keep this device's content, and so does UseOriginal. Without content here the copy
        // wins under either strategy.
        const bool takeTheirs =
            !ours || (strategy == ConflictResolutionStrategy::UseLongestPlaytime &&
                      theirMetadata.TotalTimePlayed > metadata.TotalTimePlayed);
        if (takeTheirs) {
            SetAsideIfUnfit(dataName, MaxDataBytes);
            // The conflicting copy is deleted only after these writes, so a write that throws
            // leaves it for the next open.
            Write(dataName, *theirs);
            Write(metadataName, BytesOf(WriteMetadata(theirMetadata)));
            Remove(dataName + std::string(CoverSuffix));
            metadata = theirMetadata;
        }
        // Deleted whichever side won, or the next open would settle the same conflict again. This
        // does not go through Remove, as AddConflictingCopy does not enter these files in
        // mWritten.
        Data().Delete(conflictName);
        Data().Delete(conflictMetadataName);
    }
    metadata.Filename = filename;
    metadata.IsOpen = true;
    return metadata;
}

void OfflineGameServices::OpenWithAutomaticConflictResolution(
    std::string_view filename, DataSource source, ConflictResolutionStrategy strategy,
    std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) {
    mOpens.push_back({std::string(filename), source, strategy});
    SavedGameMetadata metadata;
    metadata.Filename = std::string(filename);
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!mAuthenticated) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!IsValidFilename(filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        try {
            metadata = OpenFiles(metadata.Filename, strategy);
            mOpenGames.insert(metadata.Filename);
        } catch (const std::filesystem::filesystem_error& e) {
            LogWarning(std::string("The saved game cannot be opened: ") + e.what());
            status = SavedGameRequestStatus::InternalError;
        }
    }
    if (callback) callback(status, metadata);
}

void OfflineGameServices::ReadBinaryData(
    const SavedGameMetadata& game, std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)> callback) {
    // What counts as open is the entry in mOpenGames, not game.IsOpen, so metadata kept from
    // before a commit is refused until the game is opened again.
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    std::vector<std::uint8_t> bytes;
    if (!mAuthenticated) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!mOpenGames.contains(game.Filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        try {
            const std::string dataName = DataFileOf(game.Filename);
            // ReadFile answers none for both a missing file and one set aside; a longer mSetAsides
            // tells them apart. A missing file is a new game and succeeds with no bytes.
            const std::size_t setAside = mSetAsides.size();
            if (std::optional<std::vector<std::uint8_t>> read = ReadFile(dataName, MaxDataBytes))
                bytes = std::move(*read);
            // The content that was there is gone aside: the game must not take the saved game as new.
            else if (mSetAsides.size() > setAside)
                status = SavedGameRequestStatus::InternalError;
        } catch (const std::filesystem::filesystem_error& e) {
            LogWarning(std::string("The saved game cannot be read: ") + e.what());
            status = SavedGameRequestStatus::InternalError;
        }
    }
    if (callback) callback(status, std::move(bytes));
}

void OfflineGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                       std::vector<std::uint8_t> data,
                                       std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) {
    SavedGameMetadata metadata = game;
    const auto answer = [&](SavedGameRequestStatus status) {
        if (callback) callback(status, metadata);
    };
    if (!mAuthenticated) return answer(SavedGameRequestStatus::AuthenticationError);
    if (!mOpenGames.contains(game.Filename)) return answer(SavedGameRequestStatus::BadInputError);
    // Checked before a file is touched. The data limit is the one ReadBinaryData reads with, and
    // ParseMetadata would refuse the whole metadata over a negative time.
    if (data.size() > MaxDataBytes || (update.CoverImage && update.CoverImage->size() > MaxCoverImageBytes) ||
        (update.PlayedTime && update.PlayedTime->count() < 0))
        return answer(SavedGameRequestStatus::BadInputError);
    try {
        const std::string metadataName = MetadataFileOf(game.Filename);
        // Starts from the stored metadata and not from game, so a field the update leaves out
        // keeps its stored value even when the caller's copy is out of date.
        metadata = ReadMetadataFile(metadataName);
        if (update.Description) metadata.Description = *update.Description;
        if (update.PlayedTime) metadata.TotalTimePlayed = *update.PlayedTime;
        const std::string coverName = DataFileOf(game.Filename) + std::string(CoverSuffix);
        if (update.CoverImage) {
            SetAsideIfUnfit(coverName, MaxCoverImageBytes);
            metadata.HasCoverImage = !update.CoverImage->empty();
            if (metadata.HasCoverImage)
                Write(coverName, *update.CoverImage);
            else
                Remove(coverName);
        }
        SetAsideIfUnfit(DataFileOf(game.Filename), MaxDataBytes);
        Write(DataFileOf(game.Filename), data);
        Write(metadataName, BytesOf(WriteMetadata(metadata)));
    } catch (const std::filesystem::filesystem_error& e) {
        LogWarning(std::string("The saved game cannot be written: ") + e.what());
        // The commit did not go through, so the callback gets the caller's metadata back. The game
        // stays in mOpenGames, and the commit can be tried again.
        metadata = game;
        return answer(SavedGameRequestStatus::InternalError);
    }
    mOpenGames.erase(game.Filename);
    metadata.Filename = game.Filename;
    metadata.IsOpen = false;
    answer(SavedGameRequestStatus::Success);
}

// Leaves a copy that waits for the next open of that name, where OpenFiles finds it. No
// description is set, so the saved game's description becomes empty if the copy wins.
void OfflineGameServices::AddConflictingCopy(std::string_view filename, std::span<const std::uint8_t> data,
                                             std::chrono::milliseconds playedTime) {
    const std::string conflictName = DataFileOf(filename) + std::string(ConflictSuffix);
    SavedGameMetadata metadata;
    metadata.TotalTimePlayed = playedTime;
    // Another device's copy: none of this game's writes.
    Data().WriteAllBytes(conflictName, data);
    Data().WriteAllText(conflictName + std::string(MetadataSuffix), WriteMetadata(metadata));
}

// Has the files set aside instead of erasing them, so the content remains under another name and
// is listed in mSetAsides. The game need not be open.
void OfflineGameServices::Delete(const SavedGameMetadata& game,
                                 std::function<void(SavedGameRequestStatus)> callback) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!mAuthenticated) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!IsValidFilename(game.Filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        // Closed first, so a read or commit with older metadata is refused even when moving the
        // files fails.
        mOpenGames.erase(game.Filename);
        const std::string dataName = DataFileOf(game.Filename);
        try {
            for (const std::string& name :
                 {dataName, dataName + std::string(MetadataSuffix), dataName + std::string(CoverSuffix)})
                SetAsideFile(name, "the saved game was deleted");
        } catch (const std::filesystem::filesystem_error& e) {
            LogWarning(std::string("The saved game cannot be deleted: ") + e.what());
            status = SavedGameRequestStatus::InternalError;
        }
    }
    if (callback) callback(status);
}

void OfflineGameServices::ReportScore(std::int64_t score, std::string_view leaderboardId,
                                      std::function<void(bool success)> callback) {
    if (mAuthenticated) mScores.push_back({std::string(leaderboardId), score});
    if (callback) callback(mAuthenticated);
}

// Acts as a screen that the player leaves at once: its name is recorded when signed in, and the
// callback runs in the same call.
void OfflineGameServices::ShowAchievementsUI(std::function<void(UIStatus)> callback) {
    if (mAuthenticated) mScreens.emplace_back("achievements");
    if (callback) callback(mAuthenticated ? UIStatus::Valid : UIStatus::NotAuthorized);
}

void OfflineGameServices::ShowLeaderboardUI(std::function<void(UIStatus)> callback) {
    if (mAuthenticated) mScreens.emplace_back("leaderboards");
    if (callback) callback(mAuthenticated ? UIStatus::Valid : UIStatus::NotAuthorized);
}

} // namespace Host
