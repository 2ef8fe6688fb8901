/*
 * Opens a database file read-only, reads one node and prints it as JSON. Problems go to `err` and
 * the exit code, so `out` receives nothing but the node.
 */
#include "services/DumpNode.h"

#include "services/LocalCloudDatabase.h"
#include "services/NodeStore.h"

namespace services {

int DumpNodeFromFile(const std::filesystem::path& file, const std::string& path, std::ostream& out,
                     std::ostream& err) {
  auto opened = NodeStore::Open(file, NodeStore::Mode::ReadOnly);
  if (!opened.store) {
    err << "dump-node: " << opened.error << '\n';
    return 2;
  }
  ReadResult result = opened.store->Read(path);
  switch (result.outcome) {
    case ReadOutcome::Value: out << result.snapshot.ToJson(2) << '\n'; return 0;
    case ReadOutcome::NoValue: err << "dump-node: no value at " << path << '\n'; return 1;
    // Takes both Faulted and Cancelled; an absent value is kept apart with its own code.
    default: err << "dump-node: cannot read " << path << ": " << result.error << '\n'; return 2;
  }
}

int DumpNodeCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return DumpNodeFromFile(DefaultCloudDatabaseFile(), path, out, err);
}

}  // namespace services
