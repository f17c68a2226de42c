#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

// The game runner on the headless host. Its jobs grow with the game; for now it
// only describes them.
int main(int argc, char** argv) {
    CLI::App app{"cogmire: runs the game headless on a simulated clock from its content"};
    std::string content = "content";
    app.add_option("--content", content, "content folder (scenes, templates, machines, catalogues)");
    app.footer("Jobs (coming with the game):\n"
               "  run    start from the logo scene, load the first level, play it, save progress\n"
               "  sim    load a content scene and run it for a number of fixed steps\n"
               "At this stage only the framework exists; no job runs yet.");
    CLI11_PARSE(app, argc, argv);
    std::cout << app.help();
    return 0;
}
