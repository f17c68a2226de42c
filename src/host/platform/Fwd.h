#pragma once

// Forward declarations of the platform module, so headers can name its types cheaply.
namespace Host {

class Application;
class DataFolder;
class FileWriter;
class Logger;
class Screen;
struct WriteFault;

} // namespace Host
