#include "game/devtools/GameRunner.h"
#include "game/devtools/SimRunner.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

// The game runner on the headless host, on a simulated clock, from its content.
int main(int argc, char** argv) {
    CLI::App app{"cogmire: runs the game headless on a simulated clock from its content"};
    std::string content = "content";
    app.add_option("--content", content, "content folder (scenes, templates, machines, catalogues)")
        ->capture_default_str();
    // Save files stay with the build, away from the player's own folder.
    std::string data = COGMIRE_DEFAULT_DATA_DIR;
    app.add_option("--data", data, "per-user data folder, where the save files go")->capture_default_str();

    Assets::Scripts::DevTools::GameOptions game;
    CLI::App* runJob = app.add_subcommand(
        "run",
        "start from the logo scene, load the first level progress selects, play it, save (the default)");
    runJob->add_option("--seconds", game.Seconds, "seconds of play once the first level is up")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    runJob->add_option("--level", game.Level,
                       "catalogue scene to play instead, loaded once the level progress selects is up");
    runJob->add_flag("--trace-signals", game.TraceSignals,
                     "print a line per delivered high call of an out-port: 'step <n>: <label>.<port>'");
    std::string script;
    const std::string digestHelp =
        "print the level's state digest after every N steps, as lines 'digest at step <n>: <digest>'";
    runJob->add_option("--digest-every", game.DigestEvery, digestHelp)->check(CLI::NonNegativeNumber);
    runJob
        ->add_option("--input", script,
                     "input script: lines of '<seconds> <actions>', actions joined by '+' "
                     "(MoveRight+Jump) or None")
        ->check(CLI::ExistingFile);

    Assets::Scripts::DevTools::SimOptions sim;
    CLI::App* simJob =
        app.add_subcommand("sim", "load a content scene and run it for a number of fixed steps");
    simJob->add_option("--scene", sim.Scene, "content scene holding a SimLevel")->capture_default_str();
    simJob->add_option("--steps", sim.Steps, "fixed steps of 1/64 s to run")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    simJob->add_option("--every", sim.Every, "steps between two printed lines")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    simJob->add_option("--digest-every", sim.DigestEvery, digestHelp)->check(CLI::NonNegativeNumber);
    app.require_subcommand(0, 1);
    // The folders may follow the job's name as well.
    runJob->fallthrough();
    simJob->fallthrough();

    CLI11_PARSE(app, argc, argv);
    if (simJob->parsed()) {
        sim.DataFolder = data;
        return Assets::Scripts::DevTools::RunSim(content, sim, std::cout);
    }
    game.ContentFolder = content;
    game.DataFolder = data;
    game.InputScript = script;
    return Assets::Scripts::DevTools::RunGame(game, std::cout);
}
