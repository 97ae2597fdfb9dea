#pragma once
// ProjectContext: what a page of the main window may reach of the project and the program.
//
// Pages and their helpers hold a ProjectContext&, never the window. The window implements it;
// tests may implement it with a state of their own. What a page changes in the project goes
// through the models it hands out and MarkChanged(); what the other pages must do after that
// (a redraw, a refresh) the page asks for with its signals, which the window wires.

#include <memory>

#include "mainwindow/core/controls_change.h"

class QWidget;

namespace orpa {

struct AppState;
struct BandTables;
struct DrawEnv;
struct NumberFormat;
struct Settings;
struct SystemData;
class LineArray;
class Room;
class UserDialogs;

// Code changing controls: ControlsChange(context) (mainwindow/core/controls_change.h); the
// window owns that state.
class ProjectContext : public ControlsChangeOwner {
  public:
    virtual ~ProjectContext() = default;

    // ---- the program's state ----------------------------------------------------------------
    // The whole state, for the few places that switch the system or replace the data.
    virtual AppState& app() = 0;
    virtual const Settings& settings() const = 0;
    virtual const BandTables& Bands() const = 0;
    virtual const SystemData& System() const = 0;
    // The project's line array and room; both exist from the window's load on.
    virtual LineArray& Array() = 0;
    virtual Room& RoomModel() = 0;
    // System code of the current line array: 0 standard, 1 compact.
    virtual int ArrayType() const = 0;

    // ---- services -----------------------------------------------------------------------------
    virtual UserDialogs& dialogs() = 0;
    // The window messages and dialogs are shown over.
    virtual QWidget* DialogOwner() = 0;
    // Settings, string lookup and number format of the drawings.
    virtual DrawEnv MakeDrawEnv() const = 0;
    // Number format of the boxes, read-outs and pictures.
    virtual NumberFormat DisplayFormat() const = 0;
    // Layout gap M in pixels.
    virtual int LayoutMargin() const = 0;

    // ---- the project document -----------------------------------------------------------------
    // The user changed the project.
    virtual void MarkChanged() = 0;
};

}  // namespace orpa
