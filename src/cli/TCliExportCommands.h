#pragma once

#include <QStringList>

// tomary-cli export: a list of a data set to a text, HTML or XML file.
namespace TCliExportCommands {
// export [--authors|--loans|--borrowers] (PROFILE.EXC | --xml [--labels]) FILE.LIV OUTPUT:
// the list of the data set in the folder of FILE.LIV, written as the export
// profile says (an empty HtmlTemplate: the default page), or as XML. Exit 1
// when a file cannot be read whole or the output cannot be written.
int exportList(const QStringList &arguments);
} // namespace TCliExportCommands
