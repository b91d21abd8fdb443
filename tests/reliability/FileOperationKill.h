#pragma once

// The calls of FileOperationKill (FileOperationKill.c), which counts a
// process's file operations and kills it with SIGKILL just before a chosen one.

#ifdef __cplusplus
extern "C" {
#endif

// Counts from now on and kills before the `operation`-th file operation (1 is
// the next one); 0 only counts.
void bq_kill_before_file_operation(long operation);
// The same, the operation read from BQ_KILL_AT_FILE_OPERATION (a preloaded
// child's way).
void bq_count_file_operations(void);
// Stops counting; the letters of the operations counted, one each.
const char* bq_file_operations_counted(void);

#ifdef __cplusplus
}

namespace FileOperationKill {

// The process ends with SIGKILL just before its `operation`-th file
// operation from now (1 is the next one). Meant for a forked child.
inline void arm(int operation)
{
    bq_kill_before_file_operation(operation);
}

}
#endif
