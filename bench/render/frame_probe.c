// A frame probe for the window benchmarks, loaded with LD_PRELOAD into build/vantor or
// build/vantor-playtest --window: it counts the frames shown (SDL_GL_SwapWindow), times the first
// one from launch and the intervals between them, and ends the run with SIGTERM (which SDL turns
// into a quit) PROBE_SECONDS after the first frame. At exit it writes one JSON line to PROBE_OUT
// (or stderr). The program itself is not changed.
//
//   PROBE_T0_NS     CLOCK_REALTIME in ns taken just before exec (date +%s%N); else the load time
//   PROBE_SECONDS   seconds to run after the first frame (default 10; 0 runs until the program ends)
//   PROBE_WARMUP    seconds after the first frame not counted in the steady figures (default 2)
//   PROBE_OUT       file for the JSON line
//   PROBE_STEPS     when set, the start-up steps (window, context, first frame) in ms from launch on stderr

#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#define MAX_FRAMES 200000

static double g_t0_ms;           // launch, CLOCK_REALTIME ms
static double g_first_ms = -1;   // first frame shown, CLOCK_REALTIME ms
static double g_first_main_cpu_ms = -1;  // CPU of the thread that shows the frames, up to the first
static double g_first_cpu_ms = -1;       // CPU of every thread, up to the first frame
static double g_last_ms;
static double g_warm_cpu_ms = -1;
static long g_warm_frames;
static long g_frames;
static double g_seconds = 10, g_warmup = 2;
static float g_intervals[MAX_FRAMES];
static long g_intervals_n;
static int g_stopped;

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec / 1e6;
}

static double cpu_ms(void) {
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

static double thread_cpu_ms(void) {
  struct rusage u;
  getrusage(RUSAGE_THREAD, &u);
  return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

static int cmp_float(const void* a, const void* b) {
  float x = *(const float*)a, y = *(const float*)b;
  return (x > y) - (x < y);
}

static void report(void) {
  double end = now_ms(), cpu = cpu_ms();
  qsort(g_intervals, (size_t)g_intervals_n, sizeof(float), cmp_float);
  double p50 = g_intervals_n ? g_intervals[g_intervals_n / 2] : 0;
  double p99 = g_intervals_n ? g_intervals[g_intervals_n * 99 / 100] : 0;
  double mx = g_intervals_n ? g_intervals[g_intervals_n - 1] : 0;
  long steady_frames = g_frames - g_warm_frames;
  double steady_s = g_first_ms >= 0 ? (g_last_ms - g_first_ms) / 1e3 - g_warmup : 0;
  const char* path = getenv("PROBE_OUT");
  FILE* f = path && *path ? fopen(path, "w") : NULL;
  fprintf(f ? f : stderr,
          "{\"frames\":%ld,\"first_frame_ms\":%.1f,\"first_frame_main_cpu_ms\":%.1f,\"first_frame_cpu_ms\":%.1f,\"run_s\":%.3f,\"interval_p50_ms\":%.2f,\"interval_p99_ms\":%.2f,"
          "\"interval_max_ms\":%.2f,\"steady_fps\":%.2f,\"steady_cpu_ms_per_frame\":%.2f,\"cpu_ms_total\":%.0f}\n",
          g_frames, g_first_ms >= 0 ? g_first_ms - g_t0_ms : -1, g_first_main_cpu_ms, g_first_cpu_ms, (end - g_t0_ms) / 1e3, p50, p99, mx,
          steady_s > 0 ? (double)steady_frames / steady_s : 0,
          g_warm_cpu_ms >= 0 && steady_frames > 0 ? (cpu - g_warm_cpu_ms) / (double)steady_frames : 0, cpu);
  if (f) fclose(f);
}

__attribute__((constructor)) static void probe_start(void) {
  const char* t0 = getenv("PROBE_T0_NS");
  g_t0_ms = t0 && *t0 ? (double)strtoll(t0, NULL, 10) / 1e6 : now_ms();
  if (getenv("PROBE_SECONDS")) g_seconds = atof(getenv("PROBE_SECONDS"));
  if (getenv("PROBE_WARMUP")) g_warmup = atof(getenv("PROBE_WARMUP"));
  atexit(report);
}

static void step(const char* what) {
  if (getenv("PROBE_STEPS")) fprintf(stderr, "probe: %-26s %8.1f ms\n", what, now_ms() - g_t0_ms);
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
  static void* (*real)(const char*, int, int, int, int, unsigned) = NULL;
  if (!real) real = (void* (*)(const char*, int, int, int, int, unsigned))dlsym(RTLD_NEXT, "SDL_CreateWindow");
  step("window asked");
  void* window = real(title, x, y, w, h, flags);
  step("window made");
  return window;
}

void* SDL_GL_CreateContext(void* window) {
  static void* (*real)(void*) = NULL;
  if (!real) real = (void* (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_CreateContext");
  void* context = real(window);
  step("context made");
  return context;
}

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*) = NULL;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (g_first_ms < 0) step("first frame drawn");
  real(window);
  double t = now_ms();
  if (g_first_ms < 0) step("first frame shown");
  if (g_first_ms < 0) {
    g_first_ms = t;
    g_first_main_cpu_ms = thread_cpu_ms();
    g_first_cpu_ms = cpu_ms();
  }
  else if (g_intervals_n < MAX_FRAMES) g_intervals[g_intervals_n++] = (float)(t - g_last_ms);
  g_last_ms = t;
  ++g_frames;
  double since = (t - g_first_ms) / 1e3;
  if (g_warm_cpu_ms < 0 && since >= g_warmup) {
    g_warm_cpu_ms = cpu_ms();
    g_warm_frames = g_frames;
  }
  if (!g_stopped && g_seconds > 0 && since >= g_seconds) {
    g_stopped = 1;
    kill(getpid(), SIGTERM);
  }
}
