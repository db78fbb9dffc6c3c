/* What a controller reports to its host. Include <qv/qv.h> instead. */
#ifndef QV_EVENTS_H
#define QV_EVENTS_H

#include "types.h"
#ifndef QV_UNSUPPORTED_TARGET

/* The host's event function, called on the editor's thread. `context` is the pointer that was given together with the
 * function, `code` is a QVEventCode and `record` points to the record that the code names.
 *
 * A record and all that it points to live only for the call, unless its comment says otherwise. Texts are
 * NUL-terminated UTF-8, positions are byte offsets and lines count from 0. */
typedef void (*QVHostCallback)(void* context, int code, void* record);

typedef enum QVEventCode {
    /* Autocompletion. The host draws the list and keeps its selection. */
    QV_EVENT_FILTER_WORD = 0,        /* QVFilterWordArgs: may this typed text be completed? */
    QV_EVENT_AUTOCOMPLETE_ENDED = 1, /* No record: the completion is over, whether or not a list was shown. */
    QV_EVENT_SHOW_LIST = 2,          /* QVShowListArgs: show this list, in place of any that is shown. */
    QV_EVENT_HIDE_LIST = 3,          /* No record. */
    QV_EVENT_SELECT_PREVIOUS = 4,    /* No record: move the list's selection up. */
    QV_EVENT_SELECT_NEXT = 5,        /* No record: move it down. */
    QV_EVENT_SELECTED_INDEX = 6,     /* QVSelectedIndexArgs: which candidate is selected? */

    /* The debugger margin. */
    QV_EVENT_MARGIN_CLICK = 7,       /* QVMarginArgs, with the kind that the line has. */
    QV_EVENT_MARGIN_RIGHT_CLICK = 8, /* QVMarginArgs, likewise. */
    QV_EVENT_BREAKPOINT_CHANGED = 9, /* QVMarginArgs, with the new kind. */

    /* Selection, text and focus. */
    QV_EVENT_SELECTION_CHANGED = 10, /* QVTextRangeArgs: the new main selection. */
    QV_EVENT_TEXT_MODIFIED = 11,     /* QVTextRangeArgs: the bytes that were inserted or deleted. */
    QV_EVENT_FOCUS_IN = 12,          /* No record. */
    QV_EVENT_FOCUS_OUT = 13,         /* No record. */

    /* What the host's parse result says about the text. */
    QV_EVENT_ISSUES = 14,             /* QVIssueInfoArray. No operation reports it at present. */
    QV_EVENT_INFO_AT_POSITION = 15,   /* QVInfoItemArray, which the host must free. Also follows every edit. */
    QV_EVENT_HOVER_LINK_CHANGED = 16, /* QVHoverLinkArgs. */
    QV_EVENT_LINK_ACTIVATED = 17,     /* QVIdentifierInfo: the user clicked the link to this object. */
    QV_EVENT_REQUEST_RENAME = 18      /* QVRenameArgs: ask the user for a new name. */
} QVEventCode;

/* One typed text that is about to be completed. */
typedef struct QVFilterWordArgs {
    const char* word;
    uint8_t flag;   /* 1 when the user asked for the list or typed a member-access character such as ".". */
    uint8_t reject; /* Starts as 0. The host sets it to leave this text uncompleted. */
} QVFilterWordArgs;

QV_ASSERT_OFFSET(QVFilterWordArgs, flag, 8);
QV_ASSERT_OFFSET(QVFilterWordArgs, reject, 9);
QV_ASSERT_SIZE(QVFilterWordArgs, 16);

/* The candidates of a completion, and the rows in which the host shows them. Both are read with the qv_candidateList
 * functions and stay valid until the next QV_EVENT_SHOW_LIST, QV_EVENT_HIDE_LIST or QV_EVENT_AUTOCOMPLETE_ENDED. */
typedef struct QVCandidateList QVCandidateList;
typedef struct QVCandidateEntryList QVCandidateEntryList;

/* A list to show. The point lies below the start of the typed text, in client pixels of the control. */
typedef struct QVShowListArgs {
    int32_t x;
    int32_t y;
    int32_t lineHeight; /* Of the line above the point. */
    uint64_t entryCount;
    const QVCandidateList* candidates;
    const QVCandidateEntryList* entries;
} QVShowListArgs;

QV_ASSERT_OFFSET(QVShowListArgs, y, 4);
QV_ASSERT_OFFSET(QVShowListArgs, lineHeight, 8);
QV_ASSERT_OFFSET(QVShowListArgs, entryCount, 16);
QV_ASSERT_OFFSET(QVShowListArgs, candidates, 24);
QV_ASSERT_OFFSET(QVShowListArgs, entries, 32);
QV_ASSERT_SIZE(QVShowListArgs, 40);

/* The host's answer to which candidate is selected. */
typedef struct QVSelectedIndexArgs {
    int32_t index; /* Starts as -1, for none. The host writes the qv_candidateListGroupStart of its selected row. */
} QVSelectedIndexArgs;

QV_ASSERT_SIZE(QVSelectedIndexArgs, 4);

/* A line of the debugger margin. */
typedef struct QVMarginArgs {
    int64_t line;
    uint32_t breakpointKind; /* A QVBreakpointKind. */
} QVMarginArgs;

QV_ASSERT_OFFSET(QVMarginArgs, breakpointKind, 8);
QV_ASSERT_SIZE(QVMarginArgs, 16);

/* A run of bytes in the document. */
typedef struct QVTextRangeArgs {
    int64_t start;
    int64_t length;
} QVTextRangeArgs;

QV_ASSERT_OFFSET(QVTextRangeArgs, length, 8);
QV_ASSERT_SIZE(QVTextRangeArgs, 16);

typedef enum QVIssueLevel { QV_ISSUE_OTHER = 0, QV_ISSUE_WARNING = 1, QV_ISSUE_ERROR = 2 } QVIssueLevel;

/* One finding of the host's parser. */
typedef struct QVIssueInfo {
    uint32_t level; /* A QVIssueLevel. */
    uint64_t start;
    uint64_t length;
    uint64_t rangeFirst; /* With `rangeSecond`, the pair that the parse result's range table has for `start`. */
    uint64_t rangeSecond;
    const char* message;
} QVIssueInfo;

QV_ASSERT_OFFSET(QVIssueInfo, start, 8);
QV_ASSERT_OFFSET(QVIssueInfo, length, 16);
QV_ASSERT_OFFSET(QVIssueInfo, rangeFirst, 24);
QV_ASSERT_OFFSET(QVIssueInfo, rangeSecond, 32);
QV_ASSERT_OFFSET(QVIssueInfo, message, 40);
QV_ASSERT_SIZE(QVIssueInfo, 48);

/* `count` findings. */
typedef struct QVIssueInfoArray {
    uint64_t count;
    QVIssueInfo* issues;
} QVIssueInfoArray;

QV_ASSERT_OFFSET(QVIssueInfoArray, issues, 8);
QV_ASSERT_SIZE(QVIssueInfoArray, 16);

/* One occurrence of an identifier. Its path is the objects that qualify it, outermost first, in three arrays of
 * `pathCount` entries each. */
typedef struct QVIdentifierInfo {
    uint64_t start;
    uint64_t length;
    const char* name;
    const char* type; /* "ALIAS", or the parser's name for the kind of object. */
    const char* comment;
    uint64_t pathCount;
    const char** pathNames;
    const char** pathTypes;
    uint64_t* pathRefs; /* The parser's references to the objects, passed on unread. */
} QVIdentifierInfo;

QV_ASSERT_OFFSET(QVIdentifierInfo, length, 8);
QV_ASSERT_OFFSET(QVIdentifierInfo, name, 16);
QV_ASSERT_OFFSET(QVIdentifierInfo, type, 24);
QV_ASSERT_OFFSET(QVIdentifierInfo, comment, 32);
QV_ASSERT_OFFSET(QVIdentifierInfo, pathCount, 40);
QV_ASSERT_OFFSET(QVIdentifierInfo, pathNames, 48);
QV_ASSERT_OFFSET(QVIdentifierInfo, pathTypes, 56);
QV_ASSERT_OFFSET(QVIdentifierInfo, pathRefs, 64);
QV_ASSERT_SIZE(QVIdentifierInfo, 72);

typedef enum QVInfoItemKind { QV_INFO_ISSUE = 0, QV_INFO_IDENTIFIER = 1 } QVInfoItemKind;

/* An issue or an identifier; the other pointer is null. */
typedef struct QVInfoItem {
    uint32_t kind; /* A QVInfoItemKind. */
    QVIssueInfo* issue;
    QVIdentifierInfo* identifier;
} QVInfoItem;

QV_ASSERT_OFFSET(QVInfoItem, issue, 8);
QV_ASSERT_OFFSET(QVInfoItem, identifier, 16);
QV_ASSERT_SIZE(QVInfoItem, 24);

/* What there is to show about the text under the pointer; with a count of 0, nothing any more.
 * It belongs to the host, which frees it with qv_infoItemArrayFree, also when it is empty. */
typedef struct QVInfoItemArray {
    uint64_t position;
    uint64_t count;
    QVInfoItem* items;
} QVInfoItemArray;

QV_ASSERT_OFFSET(QVInfoItemArray, count, 8);
QV_ASSERT_OFFSET(QVInfoItemArray, items, 16);
QV_ASSERT_SIZE(QVInfoItemArray, 24);

/* Whether the identifier under the pointer is now drawn as a link. */
typedef struct QVHoverLinkArgs {
    uint8_t active;
} QVHoverLinkArgs;

QV_ASSERT_SIZE(QVHoverLinkArgs, 1);

/* The question for a new name, and the host's answer. */
typedef struct QVRenameArgs {
    const char* oldName;
    char newName[520]; /* Starts empty. Left so, or set to the old name, it renames nothing. */
} QVRenameArgs;

QV_ASSERT_OFFSET(QVRenameArgs, newName, 8);
QV_ASSERT_SIZE(QVRenameArgs, 528);

#endif /* a supported target */

#endif
