// Searching the recorded files and pictures of a device.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// The search limits of a device. Devices send the numbers of a search as texts, here and in the result.
struct CMSearchProfile : IInboundData {
    JSON_MESSAGE(CMSearchProfile, "CMSearchProfile");

    std::string searchProfile;
    std::string textSearch;
    int32_t maxSearchTimespans = 1;
    int32_t maxSearchTracks = 1;
    int32_t maxSearchSources = 1;
    int32_t maxSearchMetadatas = 1;
    int32_t maxSearchMatchResults = 1;
    int32_t maxSearchTimeout = 5000;
    int32_t maxConcurrentSearches = 1;

    void describe(Fields& field) override
    {
        field("searchProfile", searchProfile);
        field("textSearch", textSearch);
        field("maxSearchTimespans", maxSearchTimespans, kIntFromTextOrNumber);
        field("maxSearchTracks", maxSearchTracks, kIntFromTextOrNumber);
        field("maxSearchSources", maxSearchSources, kIntFromTextOrNumber);
        field("maxSearchMetadatas", maxSearchMetadatas, kIntFromTextOrNumber);
        field("maxSearchMatchResults", maxSearchMatchResults, kIntFromTextOrNumber);
        field("maxSearchTimeout", maxSearchTimeout, kIntFromTextOrNumber);
        field("maxConcurrentSearches", maxConcurrentSearches, kIntFromTextOrNumber);
    }
};

struct TimeSpan : IInboundData {
    JSON_MESSAGE(TimeSpan, "TimeSpan");

    std::string StartTime;
    std::string EndTime;
    int32_t LaneNumber = 0;
    std::string CarType;
    std::string IllegalType;

    void describe(Fields& field) override
    {
        field("StartTime", StartTime);
        field("EndTime", EndTime);
        field("LaneNumber", LaneNumber);
        field("CarType", CarType);
        field("IllegalType", IllegalType);
    }
};

struct SearchRecPicFileParam : IInboundData {
    JSON_MESSAGE(SearchRecPicFileParam, "SearchRecPicFileParam");

    std::string SearchID;
    std::vector<int32_t> TrackIDList;
    std::vector<TimeSpan> TimeSpanList;
    std::vector<std::string> ContentTypeList;
    std::string UploadState;
    std::string LockState;
    int32_t MaxResults = 8;
    int32_t searchResultPosition = 0;
    std::string Metadata;

    void describe(Fields& field) override
    {
        field("SearchID", SearchID);
        field("TrackIDList", TrackIDList);
        field("TimeSpanList", TimeSpanList);
        field("ContentTypeList", ContentTypeList);
        field("UploadState", UploadState);
        field("LockState", LockState);
        field("MaxResults", MaxResults);
        field("searchResultPosition", searchResultPosition);
        field("Metadata", Metadata);
    }
};

struct MediaSegmentDescriptor : IInboundData {
    JSON_MESSAGE(MediaSegmentDescriptor, "mediaSegmentDescriptor");

    std::string contenType;
    std::string codecType;
    std::string rateType;
    std::string playbackURI;
    std::string strName;
    int32_t size = 0;

    void describe(Fields& field) override
    {
        field("contenType", contenType);
        field("codecType", codecType);
        field("rateType", rateType);
        field("playbackURI", playbackURI);
        field("name", strName);
        field("size", size, kIntFromTextOrNumber);
    }
};

struct MetadataMatches : IInboundData {
    JSON_MESSAGE(MetadataMatches, "metadataMatches");

    std::string metadataDescriptor;

    void describe(Fields& field) override { field("metadataDescriptor", metadataDescriptor); }
};

struct SearchMatchItem : IInboundData {
    JSON_MESSAGE(SearchMatchItem, "searchMatchItem");

    std::string sourceID;
    int32_t trackID = 0;
    TimeSpan timeSpan;
    MediaSegmentDescriptor mediaSegmentDescriptor;
    MetadataMatches metadataMatches;

    void describe(Fields& field) override
    {
        field("sourceID", sourceID);
        field("trackID", trackID, kIntFromTextOrNumber);
        field("timeSpan", timeSpan);
        field("mediaSegmentDescriptor", mediaSegmentDescriptor);
        field("metadataMatches", metadataMatches);
    }
};

struct CMSearchResult : IInboundData {
    JSON_MESSAGE(CMSearchResult, "CMSearchResult");

    std::string searchID;
    std::string responseStatus;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    std::vector<SearchMatchItem> matchList;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("responseStatus", responseStatus);
        field("responseStatusStrg", responseStatusStrg);
        field("numOfMatches", numOfMatches, kIntFromTextOrNumber);
        field("matchList", matchList);
    }
};

} // namespace protocol
