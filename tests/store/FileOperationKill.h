#pragma once

// Ends the process at a chosen file operation, as a kill at the worst moment
// would. Linked into a test executable, it stands in front of the C
// library's open, write, rename, link, unlink, truncate and sync calls, from
// the program's code and from Qt and SQLite alike, and counts them once armed.
namespace FileOperationKill {

// The process ends with SIGKILL just before its `operation`-th file
// operation from now (1 is the next one). Meant for a forked child.
void arm(int operation);

}
