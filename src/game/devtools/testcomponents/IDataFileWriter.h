#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Assets::Scripts::DevTools {

struct DataFileWrite {
    // The name within the data folder.
    std::string Name;
    std::size_t Bytes = 0;
};

// A developer component that writes files into the application's data folder: what it wrote, in order, for
// the runner to show.
class IDataFileWriter {
public:
    virtual ~IDataFileWriter() = default;
    virtual const std::vector<DataFileWrite>& DataFilesWritten() const = 0;
};

} // namespace Assets::Scripts::DevTools
