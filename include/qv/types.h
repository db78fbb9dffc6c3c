/* The plain types of libqv's C interface. Include <qv/qv.h> instead. */
#ifndef QV_TYPES_H
#define QV_TYPES_H

/* The library is a DLL for 64-bit Windows on x86-64, and the layouts below are that target's. */
#if !defined(_WIN64) || !(defined(__x86_64__) || defined(_M_X64))
#error "libqv needs a 64-bit Windows target (x86-64): compile the host with a compiler for x86_64 Windows."
#define QV_UNSUPPORTED_TARGET
#else

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

/* The layouts of the records are part of the interface: a compiler that lays one out differently stops here. */
#define QV_ASSERT_SIZE(record, size) typedef char qv_size_of_##record[sizeof(record) == (size) ? 1 : -1]
#define QV_ASSERT_OFFSET(record, field, offset)                                                                        \
    typedef char qv_offset_of_##record##_##field[offsetof(record, field) == (offset) ? 1 : -1]

/* ---- The control's window ---- */

#define QV_WINDOW_CLASS L"libqvScintilla"
#define QV_CALL_TIP_CLASS L"libqvCallTip"

/* Windows of these two classes draw on this message alone: a WM_PAINT that reaches them draws nothing. Subclass each
 * window and answer its WM_PAINT by sending it QV_WM_REPAINT, without passing the WM_PAINT on (docs/hosting.md). */
#define QV_WM_REPAINT 0x0401

/* ---- Handles ---- */

typedef struct IQVModule IQVModule;                         /* The library's hold on one control window. */
typedef struct QVController QVController;                   /* The editor over a module. */
typedef struct QVCallbackHandler_Win QVCallbackHandler_Win; /* The host's event function and its context. */
typedef struct QVModuleState QVModuleState;                 /* A snapshot of an editor. */
typedef struct QVFile QVFile;                               /* A load or a save in progress. */
typedef struct IQVKeywordPreparator IQVKeywordPreparator;   /* A word list being filled. */
typedef struct QVRangeList QVRangeList;
typedef struct QVRangeStyleList QVRangeStyleList;
typedef struct QVColorMap QVColorMap;
typedef struct QVLineDiff QVLineDiff;
typedef struct QVMatchRangeList QVMatchRangeList; /* Belongs to a candidate of a completion. */

/* ---- The host's process-wide functions ---- */

/* Receives "Unknown Internal Error (QV...)." and the details, valid during the call. `context` is always null. */
typedef void (*QVErrorCallback)(const void* context, const char* message);
/* Names the clipboard format of the host's own drag data. */
typedef unsigned short (*QVDropFormatCallback)(void);
/* Receives that data, locked during the call, after the drop's text was inserted at `position`. `control` is the value
 * of GetWindowLongPtrW(window, 0) for the window that was dropped on. */
typedef void (*QVDropCallback)(void* control, void* data, long long position);
/* Queues a task for qv_taskRun on the editor's thread. Without a poster, tasks run at once. */
typedef void (*QVPostTaskCallback)(void* task);

/* ---- Numbers ---- */

#define QV_NO_LIMIT 0xFFFFFFFFu

/* The language of an editor's text: its colouring, folding, completion and formatting. */
typedef enum QVLanguageId {
    QV_LANGUAGE_NONE = 0, /* Plain text: no colouring, completion or formatting. */
    QV_LANGUAGE_MYSQL = 1,
    QV_LANGUAGE_POSTGRESQL = 2,
    QV_LANGUAGE_ORACLE = 3,
    QV_LANGUAGE_SQLITE = 4,
    QV_LANGUAGE_SQL_SERVER = 5,
    QV_LANGUAGE_MARIADB = 6,
    QV_LANGUAGE_MONGODB = 7, /* The MongoDB shell's JavaScript. */
    QV_LANGUAGE_REDIS = 8,   /* Redis commands, one to a line. */
    QV_LANGUAGE_SNOWFLAKE = 9,
    QV_LANGUAGE_DAMENG = 10,
    QV_LANGUAGE_CSS = 11,
    QV_LANGUAGE_HTML = 12,
    QV_LANGUAGE_XML = 13,
    QV_LANGUAGE_JSON = 14,
    QV_LANGUAGE_JAVA = 15,
    QV_LANGUAGE_CPP = 16,   /* C, C++ and their kin. */
    QV_LANGUAGE_CONCAT = 17 /* A template with [field] names in it. */
} QVLanguageId;

/* Named after what they colour in SQL. */
typedef enum QVSyntaxColor {
    QV_COLOR_TEXT = 0,
    QV_COLOR_COMMENT = 1,
    QV_COLOR_NUMBER = 2,
    QV_COLOR_STRING = 3,
    QV_COLOR_KEYWORD = 4,
    QV_COLOR_FUNCTION = 5,
    QV_COLOR_IDENTIFIER = 6
} QVSyntaxColor;

typedef enum QVEndOfLine {
    QV_EOL_CRLF = 0,
    QV_EOL_CR = 1,
    QV_EOL_LF = 2,
    QV_EOL_SPACE = 3 /* Enter and pasted line ends give a space. */
} QVEndOfLine;

/* Windows' virtual-key codes, except for Delete and the slash. A letter is its character in either case, so do not pass
 * on the virtual-key codes of the number pad and the function keys: they would be read as small letters. */
typedef enum QVKey {
    QV_KEY_BACKSPACE = 8,
    QV_KEY_TAB = 9,
    QV_KEY_ENTER = 13,
    QV_KEY_ESCAPE = 27,
    QV_KEY_SPACE = 32,
    QV_KEY_LEFT = 37,
    QV_KEY_UP = 38,
    QV_KEY_RIGHT = 39,
    QV_KEY_DOWN = 40,
    QV_KEY_SLASH = 47,
    QV_KEY_DELETE = 127,
    QV_KEY_RENAME = 0xF705 /* For whichever key the host gives to renaming the identifier at the caret. */
} QVKey;

typedef enum QVModifier { QV_MODIFIER_SHIFT = 1, QV_MODIFIER_CTRL = 2, QV_MODIFIER_ALT = 4 } QVModifier;

/* What has keys by default. */
typedef enum QVKeyAction {
    QV_ACTION_CUT = 0,              /* Ctrl+X, Shift+Delete */
    QV_ACTION_DELETE_WORD_LEFT = 1, /* Ctrl+Backspace */
    QV_ACTION_DELETE_LINE_LEFT = 2, /* Ctrl+Shift+Backspace */
    QV_ACTION_CUT_LINE = 3,         /* Ctrl+L; Ctrl+X without a selection */
    QV_ACTION_COPY_LINE = 4,        /* Ctrl+Shift+T, Ctrl+D; Ctrl+C without a selection */
    QV_ACTION_DELETE_LINE = 5,      /* Ctrl+Shift+L, Ctrl+Shift+K */
    QV_ACTION_MOVE_LINE = 6,        /* Ctrl+T, Alt+Up, Alt+Down */
    QV_ACTION_UPPER_CASE = 7,       /* Ctrl+Shift+U */
    QV_ACTION_LOWER_CASE = 8,       /* Ctrl+U */
    QV_ACTION_TOGGLE_COMMENT = 9,   /* Ctrl+QV_KEY_SLASH; with VK_OEM_2 and VK_DIVIDE it cannot be disabled */
    QV_ACTION_DEDENT = 10           /* Shift+Tab */
} QVKeyAction;

typedef enum QVLiteralMode {
    QV_LITERAL_OBJECTIVE_C = 0,
    QV_LITERAL_PLUS_JOINED = 1, /* As in Java. */
    QV_LITERAL_DOT_JOINED = 2,  /* As in PHP. */
    QV_LITERAL_C = 3,
    QV_LITERAL_PASCAL = 4
} QVLiteralMode;

typedef enum QVDiffKind { QV_DIFF_ONLY_IN_OTHER = 0, QV_DIFF_ONLY_IN_SOURCE = 1, QV_DIFF_COMMON = 2 } QVDiffKind;

/* The kind of a completion word. Kinds 1 to 5 are those of the built-in words; a host gives its schema objects the
 * kinds from 6 on, as the parser's suggestions do. A kind sets the base score of its words, shown here as the default
 * that qv_autoCompleteSetKindScore replaces. Among words of one score, kinds sort as a table, a field, a view, a
 * materialized view, kind 12, a schema, a database, a routine, a package, a function, an aggregate, then keywords 3, 2
 * and 1, then all others. The numbers 7 to 9, 12, 18 and 21 to 23 stand for no object: 7 to 9 score 0, 12 scores
 * 50000, 18 scores 60000 and 21 to 23 score 30000. */
typedef enum QVWordKindId {
    QV_WORD_STATEMENT_KEYWORD = 1,  /* 140000: begins or structures a statement, as SELECT and FROM do. */
    QV_WORD_KEYWORD = 2,            /* 60000: a keyword in common use. */
    QV_WORD_OTHER_KEYWORD = 3,      /* 10000: any other keyword. */
    QV_WORD_FUNCTION = 4,           /* 20000: a built-in function, a MongoDB method or a Redis command. */
    QV_WORD_AGGREGATE = 5,          /* 20000: a built-in aggregate function. */
    QV_WORD_OTHER_OBJECT = 6,       /* 20000: a schema object of a type that has no kind of its own. */
    QV_WORD_DATABASE = 10,          /* 40000: a database. */
    QV_WORD_SCHEMA = 11,            /* 40000: a schema, scoped by its catalog. */
    QV_WORD_FIELD = 13,             /* 30000: a column, scoped by its schema and table. */
    QV_WORD_TABLE = 14,             /* 50000: a table. */
    QV_WORD_VIEW = 15,              /* 50000: a view. */
    QV_WORD_ROUTINE = 16,           /* 20000: a function or procedure, inserted with its arguments as fields. */
    QV_WORD_PACKAGE = 17,           /* 20000: a package of routines. */
    QV_WORD_MATERIALIZED_VIEW = 19, /* 50000: a materialized view. */
    QV_WORD_LOCAL_NAME = 20         /* 60000: a variable, parameter, constant, cursor or label of the text. */
} QVWordKindId;

/* The built-in word lists of a language, which qv_autoCompleteSetBuiltinListEnabled switches on and off. A value that
 * is none of these switches nothing. */
typedef enum QVWordCategoryId {
    QV_CATEGORY_KEYWORDS = 1,
    QV_CATEGORY_FUNCTIONS = 2, /* SQL functions and aggregates, MongoDB's global functions, Redis's core commands. */

    /* The methods of one kind of object of the MongoDB shell each, off until the host switches on those that fit what
     * is being typed. 702 is not in use. */
    QV_CATEGORY_MONGODB_DATABASE = 700,        /* The database object, db. */
    QV_CATEGORY_MONGODB_COLLECTION = 701,      /* A collection. */
    QV_CATEGORY_MONGODB_CURSOR = 703,          /* A query's cursor. */
    QV_CATEGORY_MONGODB_EXPLAINABLE = 704,     /* The explainable collection. */
    QV_CATEGORY_MONGODB_EXPLAIN_CURSOR = 705,  /* An explain query. */
    QV_CATEGORY_MONGODB_WRITE_RESULT = 706,    /* A write result's tests. */
    QV_CATEGORY_MONGODB_BULK = 707,            /* The bulk-write builder. */
    QV_CATEGORY_MONGODB_BULK_FIND = 708,       /* What follows the builder's find. */
    QV_CATEGORY_MONGODB_REPLICA_SET = 709,     /* The replica set, rs. */
    QV_CATEGORY_MONGODB_SHARDING = 710,        /* Sharding, sh. */
    QV_CATEGORY_MONGODB_PLAN_CACHE = 711,      /* A collection's plan cache. */
    QV_CATEGORY_MONGODB_SINGLETON_A = 712,     /* A singleton value; the same words as 713. */
    QV_CATEGORY_MONGODB_SINGLETON_B = 713,     /* The same words as 712. */
    QV_CATEGORY_MONGODB_CONNECTION = 714,      /* The connection object. */
    QV_CATEGORY_MONGODB_VALUE_WRAPPER_A = 715, /* A value wrapper; the same words as 716 and 717. */
    QV_CATEGORY_MONGODB_VALUE_WRAPPER_B = 716, /* The same words as 715. */
    QV_CATEGORY_MONGODB_VALUE_WRAPPER_C = 717, /* The same words as 715. */
    QV_CATEGORY_MONGODB_OBJECT_ID = 718,       /* An ObjectId. */
    QV_CATEGORY_MONGODB_CODE = 719,            /* A Code value. */
    QV_CATEGORY_MONGODB_DBREF = 720,           /* A DBRef. */
    QV_CATEGORY_MONGODB_DBPOINTER = 721,       /* A DBPointer. */
    QV_CATEGORY_MONGODB_BINDATA = 722,         /* A BinData value. */
    QV_CATEGORY_MONGODB_TIMESTAMP = 723,       /* A Timestamp value. */
    QV_CATEGORY_MONGODB_ARRAY = 724,           /* Array. */
    QV_CATEGORY_MONGODB_BOOLEAN = 725,         /* Boolean. */
    QV_CATEGORY_MONGODB_DATE = 726,            /* Date. */
    QV_CATEGORY_MONGODB_MATH = 727,            /* Math. */
    QV_CATEGORY_MONGODB_NUMBER = 728,          /* Number. */
    QV_CATEGORY_MONGODB_REGEXP = 729,          /* RegExp. */
    QV_CATEGORY_MONGODB_STRING = 730,          /* String. */
    QV_CATEGORY_MONGODB_FUNCTION = 731,        /* Function. */
    QV_CATEGORY_MONGODB_OBJECT = 732,          /* Object. */
    QV_CATEGORY_MONGODB_SESSION = 733,         /* A session. */
    QV_CATEGORY_MONGODB_NUMBER_VALUE = 734,    /* A number value. */
    QV_CATEGORY_MONGODB_STRING_VALUE = 735,    /* A string value. */
    QV_CATEGORY_MONGODB_OPERATORS = 736,       /* Query, update and aggregation operators, as keywords. Also off. */

    /* The commands of one Redis module each. */
    QV_CATEGORY_REDIS_BLOOM = 800,            /* BF. */
    QV_CATEGORY_REDIS_CUCKOO = 801,           /* CF. */
    QV_CATEGORY_REDIS_COUNT_MIN_SKETCH = 802, /* CMS. */
    QV_CATEGORY_REDIS_JSON = 803,             /* JSON. */
    QV_CATEGORY_REDIS_SEARCH = 804,           /* FT., except the suggestion commands of 805. */
    QV_CATEGORY_REDIS_SUGGESTION = 805,       /* FT.SUGADD, FT.SUGDEL, FT.SUGGET and FT.SUGLEN. */
    QV_CATEGORY_REDIS_TDIGEST = 806,          /* TDIGEST. */
    QV_CATEGORY_REDIS_TIME_SERIES = 807,      /* TS. */
    QV_CATEGORY_REDIS_TOPK = 808,             /* TOPK. */

    QV_CATEGORY_MONGODB_FIRST = QV_CATEGORY_MONGODB_DATABASE,
    QV_CATEGORY_REDIS_FIRST = QV_CATEGORY_REDIS_BLOOM,
    QV_CATEGORY_REDIS_LAST = QV_CATEGORY_REDIS_TOPK
} QVWordCategoryId;

/* The kind of a line's breakpoint, which chooses its image in the debugger margin. The library gives the kinds no
 * meaning of their own: which state each stands for is the host's to say. A line that carries several has the lowest.
 */
typedef enum QVBreakpointKind {
    QV_BREAKPOINT_NONE = 0,
    QV_BREAKPOINT_DOT = 1,     /* A filled red circle. */
    QV_BREAKPOINT_CHECKED = 2, /* A red circle with a white check mark. */
    QV_BREAKPOINT_CROSSED = 3, /* A red circle with a white diagonal cross. */
    QV_BREAKPOINT_RING = 4     /* A red ring. */
} QVBreakpointKind;

/* ---- Records ---- */

/* In client pixels of the control. */
typedef struct QVPoint {
    int32_t x;
    int32_t y;
} QVPoint;

QV_ASSERT_OFFSET(QVPoint, y, 4);
QV_ASSERT_SIZE(QVPoint, 8);

/* One row of a completion list. Its pointers are valid as long as that list. */
typedef struct QVCandidateRecord {
    uint32_t kind; /* A QVWordKindId. */
    const char* name;
    const char* arguments;
    const char* key; /* The scope of a schema object. */
    const char* description;
    int64_t rangeCount;
    const QVMatchRangeList* ranges; /* For qv_candidateListMatchRange. */
    uint8_t grouped;                /* 1 when the row stands for several objects of this name. */
} QVCandidateRecord;

QV_ASSERT_OFFSET(QVCandidateRecord, name, 8);
QV_ASSERT_OFFSET(QVCandidateRecord, arguments, 16);
QV_ASSERT_OFFSET(QVCandidateRecord, key, 24);
QV_ASSERT_OFFSET(QVCandidateRecord, description, 32);
QV_ASSERT_OFFSET(QVCandidateRecord, rangeCount, 40);
QV_ASSERT_OFFSET(QVCandidateRecord, ranges, 48);
QV_ASSERT_OFFSET(QVCandidateRecord, grouped, 56);
QV_ASSERT_SIZE(QVCandidateRecord, 64);

/* A schema object to offer in completion. A null text is empty. */
typedef struct QVWordRecord {
    const char* name;      /* What the typed text is matched against. */
    const char* label;     /* What is inserted; the name when it is empty. */
    const char* arguments; /* Of a QV_WORD_ROUTINE, without brackets: they follow the label as snippet fields. */
    const char* catalog;
    const char* schema;
    const char* extra; /* The table of a QV_WORD_FIELD. */
    int32_t kind;      /* A QVWordKindId; 0 or less adds nothing. */
} QVWordRecord;

QV_ASSERT_OFFSET(QVWordRecord, label, 8);
QV_ASSERT_OFFSET(QVWordRecord, arguments, 16);
QV_ASSERT_OFFSET(QVWordRecord, catalog, 24);
QV_ASSERT_OFFSET(QVWordRecord, schema, 32);
QV_ASSERT_OFFSET(QVWordRecord, extra, 40);
QV_ASSERT_OFFSET(QVWordRecord, kind, 48);
QV_ASSERT_SIZE(QVWordRecord, 56);

typedef void (*QVAddWordRecordFunction)(const QVWordRecord* record, IQVKeywordPreparator* preparator);

/* What the control sends to its parent with WM_NOTIFY: Scintilla's SCNotification with one more field, so that the
 * fields after `insertionSource` lie 8 bytes further than in Scintilla's own header. */
typedef struct QVNotification {
    struct {
        void* hwndFrom;
        uintptr_t idFrom;
        unsigned int code;
    } nmhdr;
    int64_t position;
    int32_t ch;
    int32_t modifiers;
    int32_t modificationType;
    const char* text;
    int32_t insertionSource; /* 1 when the inserted text comes from an ordinary paste, else 0. */
    int64_t length;
    int64_t linesAdded;
    int32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    int64_t line;
    int32_t foldLevelNow;
    int32_t foldLevelPrev;
    int32_t margin;
    int32_t listType;
    int32_t x;
    int32_t y;
    int32_t token;
    int64_t annotationLinesAdded;
    int32_t updated;
    int32_t listCompletionMethod;
    int32_t characterSource;
} QVNotification;

QV_ASSERT_SIZE(QVNotification, 168);
QV_ASSERT_OFFSET(QVNotification, position, 24);
QV_ASSERT_OFFSET(QVNotification, ch, 32);
QV_ASSERT_OFFSET(QVNotification, modifiers, 36);
QV_ASSERT_OFFSET(QVNotification, modificationType, 40);
QV_ASSERT_OFFSET(QVNotification, text, 48);
QV_ASSERT_OFFSET(QVNotification, insertionSource, 56);
QV_ASSERT_OFFSET(QVNotification, length, 64);
QV_ASSERT_OFFSET(QVNotification, linesAdded, 72);
QV_ASSERT_OFFSET(QVNotification, message, 80);
QV_ASSERT_OFFSET(QVNotification, wParam, 88);
QV_ASSERT_OFFSET(QVNotification, lParam, 96);
QV_ASSERT_OFFSET(QVNotification, line, 104);
QV_ASSERT_OFFSET(QVNotification, foldLevelNow, 112);
QV_ASSERT_OFFSET(QVNotification, foldLevelPrev, 116);
QV_ASSERT_OFFSET(QVNotification, margin, 120);
QV_ASSERT_OFFSET(QVNotification, listType, 124);
QV_ASSERT_OFFSET(QVNotification, x, 128);
QV_ASSERT_OFFSET(QVNotification, y, 132);
QV_ASSERT_OFFSET(QVNotification, token, 136);
QV_ASSERT_OFFSET(QVNotification, annotationLinesAdded, 144);
QV_ASSERT_OFFSET(QVNotification, updated, 152);
QV_ASSERT_OFFSET(QVNotification, listCompletionMethod, 156);
QV_ASSERT_OFFSET(QVNotification, characterSource, 160);

#endif /* a supported target */

#endif
