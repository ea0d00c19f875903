#pragma once
// The print module (ui/print_module.h), loaded from the program's own folder
// by its exact file name and nothing else: no search of the system's library
// paths, no other spelling of the name, no link, no pipe or device (opening
// a pipe would wait for a writer for ever), and only a module of this
// program's version.
#include "ui/print_module.h"

#include <QString>

namespace zelmor::ui {

class PrintModule {
  public:
    // Loads the module from the folder; print() is null when it could not be
    // loaded, and failure() then says why, naming the file.
    explicit PrintModule(const QString& folder);
    PrintModule(const PrintModule&) = delete;
    PrintModule& operator=(const PrintModule&) = delete;

    PrintFunction print() const { return print_; }
    const QString& failure() const { return failure_; }

  private:
    PrintFunction print_ = nullptr;
    QString failure_;
};

}  // namespace zelmor::ui
