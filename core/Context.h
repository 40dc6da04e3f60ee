#pragma once
#include "MainView.h"
#include "Model.h"
#include "Platform.h"
#include "Variant.h"

namespace zt {

// What every routine of the program works with: the deliverable's parameters,
// the operating-system services and the one data model.
struct Context {
    const Variant& variant;
    Platform& platform;
    Model& model;
    // The main window, once it exists; null before (start-up) and in tests without one.
    IMainView* view = nullptr;

    IMessages& Messages() const { return *platform.messages; }
    std::filesystem::path ProgramFolder() const { return platform.programFolder; }
};

} // namespace zt
