#pragma once

#include "host/core/Fwd.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core {

// The optional log file in the player's data folder: one line per message, stamped with the time since the
// application started, followed by the message's stack trace. Closed until Initialize(true); every entry is
// handed to the system before Write returns, and a file that fails a write is closed. Write and Dispose may
// be called from any thread.
class Log {
public:
    static constexpr std::string_view FileName = "Log.txt";

    // Takes the host's data folder; opens nothing.
    Log();
    explicit Log(Host::DataFolder& folder);
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    virtual ~Log();

    // The data folder followed by the directory separator.
    const std::string& ConfigurationsDirectory() const { return mConfigurationsDirectory; }
    const std::string& Path() const { return mPath; }

    // With true, opens the file, emptying an old one. A file that cannot be opened is reported in the host
    // log and stays closed.
    void Initialize(bool status);
    // Appends one entry to the open file; does nothing while the file is closed.
    void Write(float time, std::string_view message, std::string_view stackTrace);
    // Closes the file; later writes do nothing.
    virtual void Dispose();
    bool IsOpen() const;

    // "hh:mm:ss.fff" to the nearest millisecond, the hours counting whole days too. Negative and NaN times
    // read as 0 and times too large for the clock as its largest value.
    static std::string FormatTime(float time);

private:
    void Close();

    Host::DataFolder& mFolder;
    std::string mConfigurationsDirectory;
    std::string mPath;
    mutable std::mutex mLock;
    std::unique_ptr<Host::FileWriter> mWriterStream;
};

} // namespace Assets::Scripts::Core
