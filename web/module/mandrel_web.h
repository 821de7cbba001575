/* The calculator's module for a web page: the calls its script makes.
 *
 * Texts cross in one room of the module's memory: the page writes an
 * answer, or the arguments of a run each ended by a NUL, into the room, and
 * reads back what a call leaves there. What a run writes goes where the
 * console's goes: its results to standard output, its notes to standard
 * error, which the page takes from the module's fd_write.
 */
#ifndef MANDREL_WEB_H
#define MANDREL_WEB_H

#ifdef __cplusplus
extern "C" {
#endif

/* The fields of the page's form that are typed, as mandrel_answer and
 * mandrel_question name them; the spring's diameter is the one named by
 * their third argument (0 inside, 1 outside, 2 mean). */
enum mandrel_field {
  MANDREL_WIRE_DIAMETER = 0,
  MANDREL_SPRING_DIAMETER = 1,
  MANDREL_MANDREL_DIAMETER = 2,
  MANDREL_ACTIVE_COILS = 3,
  MANDREL_FREE_LENGTH = 4,
  MANDREL_LOAD = 5
};

/* The room, and how many bytes it holds. */
char* mandrel_room(void);
int mandrel_room_size(void);

/* A run of the console's own, on the arguments in the room (count of them,
 * the program's name not among them): the mandrel for a spring, the spring
 * a mandrel winds (--reverse) or a table (--table), with the options the
 * console takes; nothing is asked, so every value must be given. Returns
 * the console's exit status; a run the page cannot make (a batch, a file,
 * help) is refused with status 2 and a word on standard error. */
int mandrel_run(int argument_count);

/* An answer typed into a field, in the room, read as the dialogue reads a
 * line typed at its question (fractions, units, a decimal comma), in
 * inches or (metric not 0) millimetres. The note the dialogue would give
 * goes to standard error; the room is left holding the value taken, in
 * the shortest text that reads back as it, for a run's argument. Returns
 * 0 for an answer taken as typed, 1 for one taken with a note, 2 for the
 * default taken instead (an empty answer, or one with no number). */
int mandrel_answer(int field, int metric, int diameter);

/* A field's question as the dialogue asks it: the room is left holding its
 * text, then its default as the prompt shows it, then its unit, each ended
 * by a NUL. Returns 0, or -1 for a field that is none. */
int mandrel_question(int field, int metric, int diameter);

/* The materials --material names: their number, and each one's key, name,
 * and the chart's wire type its springback line is (0 music wire, 1
 * phosphor bronze; -1 for none). */
int mandrel_material_count(void);
const char* mandrel_material_key(int index);
const char* mandrel_material_name(int index);
int mandrel_material_chart_wire(int index);

/* The picture's two lines for a wire: at spring indices from 4 to 16, the
 * mandrel diameter by the chart's ratio line and by the springback model,
 * for a material (index 0 up) or the chart's wire type (material -1:
 * music wire's or phosphor bronze's row of the materials for the model).
 * A material with no chart line of its own is drawn against music wire's.
 * Returns the number of points, each three doubles (index, chart's
 * mandrel, model's mandrel) at mandrel_curve_points; a mandrel that is
 * none (no coil forms) is NaN. */
int mandrel_curve(int material, int wire_type, double wire_diameter, int metric);
const double* mandrel_curve_points(void);

#ifdef __cplusplus
}
#endif

#endif
