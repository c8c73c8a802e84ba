/* Small X11 tools for the end-to-end runs and the start-up benchmark.
 *
 *   veltoro_x11_helper close WINDOW
 *       Asks the window to close with WM_DELETE_WINDOW, as a window manager's close button does.
 *   veltoro_x11_helper hints WINDOW
 *       Prints what the window tells the window manager, one "key=value" a line: min_size and
 *       max_size (WIDTHxHEIGHT, "none" when not set), icons (the sizes in _NET_WM_ICON, comma
 *       separated, "none" without one).
 *   veltoro_x11_helper windows
 *       Prints the mapped top-level windows, one "<id> <title>" a line, the title from
 *       _NET_WM_NAME (UTF-8) or else WM_NAME; message boxes may set only the first.
 *   veltoro_x11_helper first-frame PROGRAM [ARGS...]
 *       Runs PROGRAM, waits for its window named "veltoro" to be mapped, to show the empty
 *       background and then the first other picture, closes it and prints one line:
 *       "mapped_ms=<exec to the window mapped> first_frame_ms=<exec to first frame>
 *        rss_kb=<resident then> rss_settled_kb=<2 s later> exit=<status>".
 *   veltoro_x11_helper bare-window
 *       The smallest X client that does what first-frame waits for: maps a 640x480 window named
 *       "veltoro", shows the background, then after the game's 100 ms start delay a frame, and
 *       ends on WM_DELETE_WINDOW. The start-up benchmark's baseline.
 *   veltoro_x11_helper frame-extents LEFT RIGHT TOP BOTTOM
 *       The part of a window manager that tells a client the frame it will get before its window
 *       is shown: offers _NET_REQUEST_FRAME_EXTENTS and answers each request by setting
 *       _NET_FRAME_EXTENTS on the asking window. Prints "ready" once it listens; runs until
 *       killed. (It draws no frame and moves no window.)
 *   veltoro_x11_helper outer WINDOW
 *       Prints the window's outermost rectangle on the screen, its window manager's frame
 *       included: "X Y WIDTH HEIGHT" (the window's own when nothing frames it).
 *   veltoro_x11_helper managed
 *       Exits 0 when a window manager announces itself on the root window, 1 otherwise.
 *   veltoro_x11_helper class WINDOW
 *       Prints the window's WM_CLASS as "<instance> <class>".
 *   veltoro_x11_helper startup-id WINDOW
 *       Prints the window's _NET_STARTUP_ID (empty when it has none).
 *   veltoro_x11_helper remap WINDOW
 *       Unmaps the window, which loses what it showed, maps it again and waits until its centre
 *       pixel shows something other than black; prints "repainted_ms=<map to that>" (fails after
 *       5 s).
 *   veltoro_x11_helper startup-message
 *       Listens on the root window as a desktop does for start-up notification; prints "ready",
 *       then the first whole message sent (_NET_STARTUP_INFO_BEGIN and its continuations) and
 *       ends.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const unsigned long empty_background = 0xF0F0F0; /* the game's window before a frame */
static const char window_name[] = "veltoro";

static int usage(void) {
  fprintf(stderr,
          "usage: veltoro_x11_helper close WINDOW | hints WINDOW | windows | first-frame PROGRAM "
          "[ARGS...] | bare-window | frame-extents L R T B | outer WINDOW | managed | "
          "class WINDOW | startup-id WINDOW | startup-message\n");
  return 2;
}

static Display* open_display(void) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL)
    fprintf(stderr, "veltoro_x11_helper: cannot open the display\n");
  return display;
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* Errors for windows that vanish between listing and asking are expected: ignore them. */
static int ignore_x_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static int send_close(Display* display, Window window) {
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
  event.xclient.data.l[1] = CurrentTime;
  if (!XSendEvent(display, window, False, NoEventMask, &event))
    return 1;
  XSync(display, False);
  return 0;
}

/* The window id of a command line argument (decimal or 0x...); 0 when it is none. */
static Window parse_window(const char* id_text) {
  char* end = NULL;
  errno = 0;
  const unsigned long id = strtoul(id_text, &end, 0);
  if (errno != 0 || end == id_text || *end != '\0' || id == 0) {
    fprintf(stderr, "veltoro_x11_helper: not a window id: %s\n", id_text);
    return 0;
  }
  return (Window)id;
}

/* Runs what(display, window) for the window a command-line argument names, on a connection of
 * its own; 2 for a bad id, 1 without a display. */
static int on_window(const char* id_text, int (*what)(Display*, Window)) {
  const Window window = parse_window(id_text);
  if (window == 0)
    return 2;
  Display* display = open_display();
  if (display == NULL)
    return 1;
  const int status = what(display, window);
  XCloseDisplay(display);
  return status;
}

static int print_hints(Display* display, Window window) {
  XSizeHints size;
  long supplied = 0;
  memset(&size, 0, sizeof size);
  if (!XGetWMNormalHints(display, window, &size, &supplied))
    size.flags = 0;
  if (size.flags & PMinSize)
    printf("min_size=%dx%d\n", size.min_width, size.min_height);
  else
    printf("min_size=none\n");
  if (size.flags & PMaxSize)
    printf("max_size=%dx%d\n", size.max_width, size.max_height);
  else
    printf("max_size=none\n");

  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = NULL;
  printf("icons=");
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display, window, icon, 0, 1L << 24, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != NULL && format == 32) {
    const long* words = (const long*)data; /* Xlib hands 32-bit items over as longs */
    const char* separator = "";
    for (unsigned long i = 0; i + 2 <= count;) {
      const unsigned long width = (unsigned long)words[i], height = (unsigned long)words[i + 1];
      printf("%s%lux%lu", separator, width, height);
      separator = ",";
      i += 2 + width * height;
    }
    if (count < 2)
      printf("none");
  } else {
    printf("none");
  }
  printf("\n");
  if (data != NULL)
    XFree(data);
  return 0;
}

/* A viewable top-level window (or a child of a window manager's frame) named "veltoro". */
static Window find_window(Display* display, Window parent, int depth) {
  Window root_return, parent_return, *children = NULL;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, parent, &root_return, &parent_return, &children, &count))
    return 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    char* name = NULL;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) && name != NULL) {
      if (strcmp(name, window_name) == 0 &&
          XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable)
        found = children[i];
      XFree(name);
    }
    if (found == 0 && depth < 2)
      found = find_window(display, children[i], depth + 1);
  }
  if (children != NULL)
    XFree(children);
  return found;
}

/* 1 when every probed pixel is the empty background, 0 when one differs, -1 when unreadable. */
static int shows_background(Display* display, Window window) {
  XImage* image = XGetImage(display, window, 0, 0, 640, 480, AllPlanes, ZPixmap);
  if (image == NULL)
    return -1;
  int background = 1;
  for (int y = 5; y < 480 && background; y += 10) {
    for (int x = 5; x < 640; x += 10) {
      if ((XGetPixel(image, x, y) & 0xFFFFFF) != empty_background) {
        background = 0;
        break;
      }
    }
  }
  XDestroyImage(image);
  return background;
}

static long resident_kb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* status = fopen(path, "r");
  if (status == NULL)
    return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, status) != NULL) {
    if (sscanf(line, "VmRSS: %ld", &kb) == 1)
      break;
  }
  fclose(status);
  return kb;
}

static int first_frame(char** program) {
  Display* display = open_display();
  if (display == NULL)
    return 1;
  XSetErrorHandler(ignore_x_error);
  const double start = now_ms();
  const pid_t child = fork();
  if (child < 0)
    return 1;
  if (child == 0) {
    execvp(program[0], program);
    fprintf(stderr, "veltoro_x11_helper: cannot run %s: %s\n", program[0], strerror(errno));
    _exit(127);
  }
  const Window root = DefaultRootWindow(display);
  Window window = 0;
  int seen_background = 0;
  double frame_at = -1, mapped_at = -1;
  while (now_ms() - start < 20000) {
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "veltoro_x11_helper: %s ended before its first frame\n", program[0]);
      return 1;
    }
    if (window == 0) {
      window = find_window(display, root, 0);
      if (window != 0)
        mapped_at = now_ms();
    } else {
      const int background = shows_background(display, window);
      if (background == 1) {
        seen_background = 1;
      } else if (background == 0 && seen_background) {
        frame_at = now_ms();
        break;
      }
    }
  }
  if (frame_at < 0) {
    fprintf(stderr, "veltoro_x11_helper: no first frame within 20 s\n");
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    return 1;
  }
  const long rss = resident_kb(child);
  usleep(2000 * 1000);
  const long rss_settled = resident_kb(child);
  send_close(display, window);
  int status = 0;
  const double close_at = now_ms();
  while (waitpid(child, &status, WNOHANG) != child) {
    if (now_ms() - close_at > 5000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    usleep(1000);
  }
  XCloseDisplay(display);
  printf("mapped_ms=%.1f first_frame_ms=%.1f rss_kb=%ld rss_settled_kb=%ld exit=%d\n",
         mapped_at - start, frame_at - start, rss, rss_settled,
         WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}

static void fill(Display* display, Window window, GC gc, unsigned long colour) {
  XSetForeground(display, gc, colour);
  XFillRectangle(display, window, gc, 0, 0, 640, 480);
  XFlush(display);
}

static int bare_window(void) {
  Display* display = open_display();
  if (display == NULL)
    return 1;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 640, 480, 0,
                                            0, empty_background);
  XStoreName(display, window, window_name);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &delete_window, 1);
  XSelectInput(display, window, ExposureMask | StructureNotifyMask);
  XMapWindow(display, window);
  GC gc = XCreateGC(display, window, 0, NULL);
  int framed = 0;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify || event.type == Expose) {
      fill(display, window, gc, empty_background);
      if (!framed) {
        usleep(100 * 1000); /* the game shows its first frame on a 100 ms start timer */
        fill(display, window, gc, 0x205080);
        framed = 1;
      } else {
        fill(display, window, gc, 0x205080);
      }
    } else if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == delete_window) {
      break;
    }
  }
  XFreeGC(display, gc);
  XCloseDisplay(display);
  return 0;
}

static int list_windows(void) {
  Display* display = open_display();
  if (display == NULL)
    return 1;
  Window root = 0, parent = 0, *children = NULL;
  unsigned int count = 0;
  const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, children[i], &attributes) ||
          attributes.map_state != IsViewable)
        continue;
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* title = NULL;
      char* name = NULL;
      if (XGetWindowProperty(display, children[i], net_wm_name, 0, 1024, False, utf8, &type,
                             &format, &items, &after, &title) == Success &&
          title != NULL && items > 0) {
        printf("%lu %s\n", children[i], (const char*)title);
      } else if (XFetchName(display, children[i], &name) && name != NULL) {
        printf("%lu %s\n", children[i], name);
      } else {
        printf("%lu \n", children[i]);
      }
      if (title != NULL)
        XFree(title);
      if (name != NULL)
        XFree(name);
    }
    XFree(children);
  }
  XCloseDisplay(display);
  return 0;
}

static int frame_extents(char** sizes) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL)
    return 1;
  const Window root = DefaultRootWindow(display);
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  const Atom offered[] = {request, extents};
  XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                  PropModeReplace, (const unsigned char*)offered, 2);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  printf("ready\n");
  fflush(stdout);
  long frame[4];
  for (int i = 0; i < 4; ++i)
    frame[i] = strtol(sizes[i], NULL, 10);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage && event.xclient.message_type == request) {
      XChangeProperty(display, event.xclient.window, extents, XA_CARDINAL, 32, PropModeReplace,
                      (const unsigned char*)frame, 4);
      XFlush(display);
    }
  }
}

/* The child of the root window that holds the window (the window itself when unframed). */
static Window outermost(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  for (;;) {
    Window root_return = 0, parent = 0, *children = NULL;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root_return, &parent, &children, &count))
      return window;
    if (children != NULL)
      XFree(children);
    if (parent == root || parent == 0)
      return window;
    window = parent;
  }
}

/* The window's property (any type) and its item count; NULL when it has none. XFree it. */
static unsigned char* read_property(Display* display, Window window, const char* name,
                                    unsigned long* items) {
  Atom type = 0;
  int format = 0;
  unsigned long after = 0;
  unsigned char* data = NULL;
  *items = 0;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, items, &after, &data) != Success)
    return NULL;
  return data;
}

static int print_outer(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, outermost(display, window), &attributes))
    return 1;
  printf("%d %d %d %d\n", attributes.x, attributes.y,
         attributes.width + 2 * attributes.border_width,
         attributes.height + 2 * attributes.border_width);
  return 0;
}

static int window_manager_present(void) {
  Display* display = open_display();
  if (display == NULL)
    return 1;
  unsigned long items = 0;
  unsigned char* data =
      read_property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", &items);
  const int present = data != NULL && items == 1;
  if (data != NULL)
    XFree(data);
  XCloseDisplay(display);
  return present ? 0 : 1;
}

static int print_class(Display* display, Window window) {
  XClassHint hint = {NULL, NULL};
  if (XGetClassHint(display, window, &hint)) {
    printf("%s %s\n", hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : "");
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  return 0;
}

static int print_startup_id(Display* display, Window window) {
  unsigned long items = 0;
  unsigned char* data = read_property(display, window, "_NET_STARTUP_ID", &items);
  printf("%.*s\n", data != NULL ? (int)items : 0, data != NULL ? (const char*)data : "");
  if (data != NULL)
    XFree(data);
  return 0;
}

static int print_startup_message(void) {
  Display* display = open_display();
  if (display == NULL)
    return 1;
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  printf("ready\n");
  fflush(stdout);
  char message[4096];
  size_t length = 0;
  int started = 0;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.format != 8)
      continue;
    if (event.xclient.message_type == begin) {
      started = 1;
      length = 0;
    } else if (event.xclient.message_type != more || !started) {
      continue;
    }
    for (int i = 0; i < 20 && length < sizeof message - 1; ++i) {
      if (event.xclient.data.b[i] == '\0') {
        message[length] = '\0';
        printf("%s\n", message);
        XCloseDisplay(display);
        return 0;
      }
      message[length++] = event.xclient.data.b[i];
    }
  }
}

static int remap(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes))
    return 1;
  XSetErrorHandler(ignore_x_error); /* the image of a window not yet viewable again */
  XUnmapWindow(display, window);
  XSync(display, False);
  usleep(200 * 1000);
  XMapWindow(display, window);
  XSync(display, False);
  const double mapped_at = now_ms();
  while (now_ms() - mapped_at < 5000) {
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image != NULL) {
      const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
      XDestroyImage(image);
      if (pixel != 0) {
        printf("repainted_ms=%.1f\n", now_ms() - mapped_at);
        return 0;
      }
    }
    usleep(500);
  }
  fprintf(stderr, "veltoro_x11_helper: the window stayed black for 5 s after its map\n");
  return 1;
}

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "windows") == 0)
    return list_windows();
  if (argc == 3 && strcmp(argv[1], "close") == 0)
    return on_window(argv[2], send_close);
  if (argc == 3 && strcmp(argv[1], "hints") == 0)
    return on_window(argv[2], print_hints);
  if (argc >= 3 && strcmp(argv[1], "first-frame") == 0)
    return first_frame(argv + 2);
  if (argc == 2 && strcmp(argv[1], "bare-window") == 0)
    return bare_window();
  if (argc == 6 && strcmp(argv[1], "frame-extents") == 0)
    return frame_extents(argv + 2);
  if (argc == 3 && strcmp(argv[1], "outer") == 0)
    return on_window(argv[2], print_outer);
  if (argc == 2 && strcmp(argv[1], "managed") == 0)
    return window_manager_present();
  if (argc == 3 && strcmp(argv[1], "class") == 0)
    return on_window(argv[2], print_class);
  if (argc == 3 && strcmp(argv[1], "startup-id") == 0)
    return on_window(argv[2], print_startup_id);
  if (argc == 3 && strcmp(argv[1], "remap") == 0)
    return on_window(argv[2], remap);
  if (argc == 2 && strcmp(argv[1], "startup-message") == 0)
    return print_startup_message();
  return usage();
}
