<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<!--
Glossary: one Chinese term for each of these English terms across the pages
(face, vehicle, mixed traffic, alarm records); check_translations.py warns
when a text holding the term is translated without it. A term in brackets
holds only in those contexts (a trailing * names a prefix); the entry that
names a context most closely holds there.
A snapshot of the face, vehicle and mixed-traffic pages is what a camera
captured: the capture and its record are 抓拍 (抓拍时间, 抓拍详情), the
picture itself is 抓拍图. A snapshot taken of the video by a button is 抓图.
  Not Match Alarm = 未比中报警
  Match Alarm = 比中报警
  Camera Name = 通道名称
  Channel Name = 通道名称
  Snapshot = 抓拍 [Face* Vehicle* Mix*]
  Snapshots = 抓拍图 [Face* Vehicle* Mix*]
  Snapshot = 抓图 [MixDetectionLiveForm]
  Snapshot All = 全部抓图
  Last 30 days = 最近30天
  Name = 姓名 [FaceAddToLibSnapInfo FaceImportDlg FaceLibForm FaceLibMemberDlg FaceLibMemeberModel FaceLiveRecordDetail FaceMatchAlarmRecordModel FaceRecordDetail FaceRecordForm FaceShowPictrueWdt AccessCtrlInoutRecord InoutRecordExportThread CAccessCtrlAttendance CAccessctrlAttendanceDetail CAttendanceModelEx ExportAttendanceRecordThread ExportBRecordThread]
-->
<context>
    <name>ALarmHistoryModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>ALarmRecordHistoryDetailInfoDlg</name>
    <message>
        <source>Alarm Details</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ALarmRecordModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Open-source notices</source>
        <translation>开源声明</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Mobile APP</source>
        <translation>手机 APP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1 Built on %2 %3</source>
        <translation>%1 构建于 %2 %3</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
</context>
<context>
    <name>AccessCtrlChnForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation>关门</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Door Status</source>
        <translation>门状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation>结果：%1 个成功，%2 个失败。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AccessCtrlForm</name>
    <message>
        <source>Manual Control</source>
        <translation>手动控制</translation>
    </message>
    <message>
        <source>Records Search</source>
        <translation>记录查询</translation>
    </message>
    <message>
        <source>Visitor Config</source>
        <translation>访客配置</translation>
    </message>
    <message>
        <source>Visitor Management</source>
        <translation>访客管理</translation>
    </message>
</context>
<context>
    <name>AccessCtrlInoutRecord</name>
    <message>
        <source>In</source>
        <translation>进</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>员工</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Entry/Exit Time</source>
        <translation>出入时间</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation>抓拍照片</translation>
    </message>
    <message>
        <source>Registered Photo</source>
        <translation>注册照片</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Access Control Records</source>
        <translation>导出门禁记录</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Entry Exit Records</source>
        <translation>出入记录</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>*.csv</translation>
    </message>
    <message>
        <source>Fewer Conditions</source>
        <translation>收起条件</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>AccessCtrlRecordForm</name>
    <message>
        <source>Entry/Exit Records</source>
        <translation>出入记录</translation>
    </message>
    <message>
        <source>Attendance Statistics</source>
        <translation>考勤统计</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisPerStaDisplay</name>
    <message>
        <source>Permission Status</source>
        <translation>权限状态</translation>
    </message>
    <message>
        <source>Permission Group</source>
        <translation>权限组</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Config Status</source>
        <translation>配置状态</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>配置中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>General execute failed.</source>
        <translation>通用执行失败。</translation>
    </message>
    <message>
        <source>Initialization algorithm failed.</source>
        <translation>算法初始化失败。</translation>
    </message>
    <message>
        <source>Face detection failed.</source>
        <translation>人脸检测失败。</translation>
    </message>
    <message>
        <source>No face detected in the image.</source>
        <translation>图片中未检测到人脸。</translation>
    </message>
    <message>
        <source>Failed to decode JPEG image.</source>
        <translation>JPEG 图片解码失败。</translation>
    </message>
    <message>
        <source>Low image quality.</source>
        <translation>图片质量低。</translation>
    </message>
    <message>
        <source>Failed to resize image.</source>
        <translation>调整图片尺寸失败。</translation>
    </message>
    <message>
        <source>Intelligent function is not enabled.</source>
        <translation>智能功能未启用。</translation>
    </message>
    <message>
        <source>The imported image is too small.</source>
        <translation>导入的图片过小。</translation>
    </message>
    <message>
        <source>The imported image is too large.</source>
        <translation>导入的图片过大。</translation>
    </message>
    <message>
        <source>The resolution of an imported image exceeds 1920*1080.</source>
        <translation>导入图片的分辨率超过 1920*1080。</translation>
    </message>
    <message>
        <source>Image not exist.</source>
        <translation>图片不存在。</translation>
    </message>
    <message>
        <source>The total number of faces has reached the upper limit.</source>
        <translation>人脸总数已达上限。</translation>
    </message>
    <message>
        <source>The smart bar version does not match the device.</source>
        <translation>智能棒版本与设备不匹配。</translation>
    </message>
    <message>
        <source>Invalid ID number for imported face library member.</source>
        <translation>导入的人脸库成员证件号码无效。</translation>
    </message>
    <message>
        <source>Invalid image format for imported face library member.</source>
        <translation>导入的人脸库成员图片格式无效。</translation>
    </message>
    <message>
        <source>Unknown Error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>(</source>
        <translation>（</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorAppointDetail</name>
    <message>
        <source>Sign In</source>
        <translation>访客登记</translation>
    </message>
    <message>
        <source>Complete Basic Info</source>
        <translation>填写基本信息</translation>
    </message>
    <message>
        <source>Assign Access Permission</source>
        <translation>分配通行权限</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorBasicInfo</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Total Visitors</source>
        <translation>访客人数</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation>被访人</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Photo of Visitor</source>
        <translation>访客照片</translation>
    </message>
    <message>
        <source>(Up to 6 photos)</source>
        <translation>（最多 6 张照片）</translation>
    </message>
    <message>
        <source>Please enter the visitor&apos;s name.</source>
        <translation>请输入访客姓名。</translation>
    </message>
    <message>
        <source>Please enter the ID number.</source>
        <translation>请输入证件号码。</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Please enter a full name to narrow down search results.</source>
        <translation>请输入完整姓名以缩小搜索范围。</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorInfo</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation>被访人</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>访客登记</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>签离</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Visitor Info</source>
        <translation>导出访客信息</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>查看状态</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Visitor Info</source>
        <translation>访客信息</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>*.csv</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorPermissionDisplay</name>
    <message>
        <source>Visitor Permissions</source>
        <translation>访客权限</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorPermissionInfo</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation>有效时间</translation>
    </message>
    <message>
        <source>Permission Group</source>
        <translation>权限组</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please select a permission group.</source>
        <translation>请选择权限组。</translation>
    </message>
</context>
<context>
    <name>AccessExportThread</name>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
</context>
<context>
    <name>AccessctrlBlackListDetail</name>
    <message>
        <source>Blacklist</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the ID number.</source>
        <translation>请输入证件号码。</translation>
    </message>
    <message>
        <source>The ID number may have at most %1 characters.</source>
        <translation>证件号码最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>AccessctrlBlackListInfo</name>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>AccessctrlPermissionGroupDetail</name>
    <message>
        <source>Add Permission Group</source>
        <translation>添加权限组</translation>
    </message>
    <message>
        <source>Copy From</source>
        <translation>复制自</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation>时间模板</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Selected Channel</source>
        <translation>已选通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the permission group name.</source>
        <translation>请输入权限组名称。</translation>
    </message>
    <message>
        <source>Please select a time template.</source>
        <translation>请选择时间模板。</translation>
    </message>
    <message>
        <source>Please add at least one door channel.</source>
        <translation>请至少添加一个门通道。</translation>
    </message>
</context>
<context>
    <name>AccessctrlPermissionGroupInfo</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>时间模板</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>AccessctrlVisitorBasicInfoDisplay</name>
    <message>
        <source>Visitor Info</source>
        <translation>访客信息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>签离</translation>
    </message>
</context>
<context>
    <name>AccessctrlVisitorCfg</name>
    <message>
        <source>Blacklist</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Permission Group</source>
        <translation>权限组</translation>
    </message>
</context>
<context>
    <name>AcsListPane</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Display Ratio</source>
        <translation>显示比例</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation>连续抓图</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Central Recording</source>
        <translation>中心录像</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation>鱼眼控制</translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation>跟踪模式</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation>开始剪辑</translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation>停止剪辑</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation>摄像机信息</translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>智能分析规则</translation>
    </message>
    <message>
        <source>Play Local Recording</source>
        <translation>播放本地录像</translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation>窗口信息</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Box-Dome Linkage</source>
        <translation>枪球联动</translation>
    </message>
    <message>
        <source>Auto-Track</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation>拖动放大</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>联动</translation>
    </message>
</context>
<context>
    <name>AddAlarmSourceDlg</name>
    <message>
        <source>Select Camera/Device to Link</source>
        <translation>选择联动的摄像机/设备</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
</context>
<context>
    <name>AddChannelDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation>最多允许 %1 个通道。</translation>
    </message>
</context>
<context>
    <name>AddHolidayDlg</name>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>当前时间</translation>
    </message>
</context>
<context>
    <name>AlarmCfgCopyTo</name>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Select Contents to Copy</source>
        <translation>选择复制内容</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select alarm source(s) and contents to copy.</source>
        <translation>请选择要复制的报警源和内容。</translation>
    </message>
    <message>
        <source>Alarm to Video Wall</source>
        <translation>报警联动上墙</translation>
    </message>
</context>
<context>
    <name>AlarmConfigDialog</name>
    <message>
        <source>Alarm Plan</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please add at least one alarm source.</source>
        <translation>请至少添加一个报警源。</translation>
    </message>
    <message>
        <source>Please select one time template.</source>
        <translation>请选择一个时间模板。</translation>
    </message>
    <message>
        <source>The time template has been deleted.</source>
        <translation>该时间模板已被删除。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigForm</name>
    <message>
        <source>Alarm Plan</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation>报警联动上墙任务</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkAction</name>
    <message>
        <source>Trigger Actions</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Alarm to Video Wall</source>
        <translation>报警联动上墙</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkCfg</name>
    <message>
        <source>%1 Second(s)</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 Minute</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Input No.</source>
        <translation>报警输入号</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Alarm Parameters</source>
        <translation>报警参数</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Email Parameters</source>
        <translation>邮件参数</translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Triggered Camera</source>
        <translation>联动摄像机</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>To GH Video Wall</source>
        <translation>上墙到 GH 电视墙</translation>
    </message>
    <message>
        <source>Online/Offline</source>
        <translation>上线/下线</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>The trigger actions were saved, but the alarm input settings were not: %1</source>
        <translation>联动动作已保存，但报警输入设置未保存：%1</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Settings of the current alarm-triggered action have changed. Save the settings?</source>
        <translation>当前报警联动动作的设置已更改，是否保存？</translation>
    </message>
    <message>
        <source>Please select the alarm-triggered action in row %1.</source>
        <translation>请选择第 %1 行的报警联动动作。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkInfo</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation>时间模板</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>报警内容</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Enable Alarm Plan</source>
        <translation>启用报警预案</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Please enter text or select expression</source>
        <translation>请输入文字或选择表达式</translation>
    </message>
    <message>
        <source>Please enter alarm plan name.</source>
        <translation>请输入报警预案名称。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkLive</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation>播放时长(秒)</translation>
    </message>
    <message>
        <source>Link Alarm Source</source>
        <translation>联动报警源</translation>
    </message>
    <message>
        <source>Play Time(s) </source>
        <translation>播放时长(秒) </translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkPreset</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkSwitch</name>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkWall</name>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation>报警联动上墙任务</translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation>播放时长(秒)</translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlan</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Deleting the plan(s) may affect existing services. Continue?</source>
        <translation>删除预案可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlanModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation>时间模板</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>AlarmConfigSource</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Alarm sources of this plan use this alarm type. Delete it anyway?</source>
        <translation>本预案的报警源正在使用此报警类型，确定删除吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Up to %1 alarm sources are allowed.</source>
        <translation>最多允许%1个报警源。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigSrcList</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigSubType</name>
    <message>
        <source>Add Alarm Type</source>
        <translation>添加报警类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AlarmConfigWall</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Deleting the task(s) may affect existing services. Continue?</source>
        <translation>删除任务可能会影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallDlg</name>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm to Video Wall Task Info</source>
        <translation>报警联动上墙任务信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>播放到屏幕</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>播放到墙</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>报警内容</translation>
    </message>
    <message>
        <source>Please enter alarm text or select expression</source>
        <translation>请输入报警文字或选择表达式</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Text Position</source>
        <translation>文字位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Changing the video wall discards the windows of the task. Continue?</source>
        <translation>更换电视墙将丢弃任务中的窗口，是否继续？</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation>%1 到 %2 个字符，不能包含 %3</translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select a video wall.</source>
        <translation>请选择电视墙。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
</context>
<context>
    <name>AlarmHostChnForm</name>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Unbypass</source>
        <translation>撤销旁路</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>已旁路</translation>
    </message>
    <message>
        <source>Unbypassed</source>
        <translation>未旁路</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AlarmHostForm</name>
    <message>
        <source>Partition</source>
        <translation>子系统</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>防区</translation>
    </message>
</context>
<context>
    <name>AlarmHostGroupForm</name>
    <message>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>已布防</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>已撤防</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AlarmInput</name>
    <message>
        <source>Enable Alarm Input</source>
        <translation>启用报警输入</translation>
    </message>
    <message>
        <source>Select Alarm</source>
        <translation>选择报警</translation>
    </message>
    <message>
        <source>Alarm Name</source>
        <translation>报警名称</translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation>报警 ID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>N.O.</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>N.C.</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Alarm Input %1</source>
        <translation>报警输入 %1</translation>
    </message>
</context>
<context>
    <name>AlarmLevelComboBox</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AlarmLinkDevModelEx</name>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
</context>
<context>
    <name>AlarmLinkTab</name>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation>一个报警预案中同类联动动作（实时预览、调用预置点或报警输出）最多允许%1个。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation>最多允许%1个联动动作。</translation>
    </message>
    <message>
        <source>Unknown channel</source>
        <translation>未知通道</translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlDlg</name>
    <message>
        <source>Triggered</source>
        <translation>已触发</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Trigger All</source>
        <translation>全部触发</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>AlarmRecordConfirmDlg</name>
    <message>
        <source>Acknowledge Alarm </source>
        <translation>确认报警 </translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AlarmRecordExportThread</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordForm</name>
    <message>
        <source>Latest Alarm</source>
        <translation>最新报警</translation>
    </message>
    <message>
        <source>Device History Alarm</source>
        <translation>设备历史报警</translation>
    </message>
    <message>
        <source>System History Alarm</source>
        <translation>系统历史报警</translation>
    </message>
    <message>
        <source>Disk Offline</source>
        <translation>硬盘离线</translation>
    </message>
    <message>
        <source>Disk Offline Cleared</source>
        <translation>硬盘离线已消除</translation>
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation>硬盘异常</translation>
    </message>
    <message>
        <source>Storage Error</source>
        <translation>存储错误</translation>
    </message>
    <message>
        <source>Running Out of Recording Space</source>
        <translation>录像空间不足</translation>
    </message>
    <message>
        <source>Running Out of Recording Space Cleared</source>
        <translation>录像空间不足已消除</translation>
    </message>
    <message>
        <source>Recording Space Used Up</source>
        <translation>录像空间已满</translation>
    </message>
    <message>
        <source>Recording Space Used Up Cleared</source>
        <translation>录像空间已满已消除</translation>
    </message>
    <message>
        <source>Disk Abnormal Cleared</source>
        <translation>硬盘异常已消除</translation>
    </message>
    <message>
        <source>Array Normal</source>
        <translation>阵列正常</translation>
    </message>
    <message>
        <source>Array Damaged</source>
        <translation>阵列损坏</translation>
    </message>
    <message>
        <source>Array Damaged Cleared</source>
        <translation>阵列损坏已消除</translation>
    </message>
    <message>
        <source>Array Degraded</source>
        <translation>阵列降级</translation>
    </message>
    <message>
        <source>Array Degraded Cleared</source>
        <translation>阵列降级已消除</translation>
    </message>
    <message>
        <source>Disk Online</source>
        <translation>硬盘上线</translation>
    </message>
    <message>
        <source>Disk Online Cleared</source>
        <translation>硬盘上线已消除</translation>
    </message>
    <message>
        <source>Device Online</source>
        <translation>设备上线</translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>Video Stream Changed</source>
        <translation>视频码流变化</translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation>高温</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>低温</translation>
    </message>
    <message>
        <source>Temperature Alarm Cleared</source>
        <translation>温度报警已消除</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>High Temperature Cleared</source>
        <translation>高温已消除</translation>
    </message>
    <message>
        <source>Low Temperature Cleared</source>
        <translation>低温已消除</translation>
    </message>
    <message>
        <source>Fan Failure</source>
        <translation>风扇故障</translation>
    </message>
    <message>
        <source>Fan Failure Cleared</source>
        <translation>风扇故障已消除</translation>
    </message>
    <message>
        <source>LED Distribution Box High Temperature</source>
        <translation>LED 配电箱高温</translation>
    </message>
    <message>
        <source>LED Distribution Box High Temperature Cleared</source>
        <translation>LED 配电箱高温已消除</translation>
    </message>
    <message>
        <source>LED Distribution Box Smoke Alarm</source>
        <translation>LED 配电箱烟雾报警</translation>
    </message>
    <message>
        <source>LED Distribution Box Smoke Alarm Cleared</source>
        <translation>LED 配电箱烟雾报警已消除</translation>
    </message>
    <message>
        <source>Network Disconnection</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Network Disconnection Cleared</source>
        <translation>网络断开已消除</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Server Fault</source>
        <translation>服务器故障</translation>
    </message>
    <message>
        <source>Server Fault Cleared</source>
        <translation>服务器故障已消除</translation>
    </message>
    <message>
        <source>Motion Detection Ended</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Tampering Detection Ended</source>
        <translation>遮挡侦测结束</translation>
    </message>
    <message>
        <source>Video Lost Ended</source>
        <translation>视频丢失结束</translation>
    </message>
    <message>
        <source>IPC Online</source>
        <translation>IPC 上线</translation>
    </message>
    <message>
        <source>IPC Offline</source>
        <translation>IPC 离线</translation>
    </message>
    <message>
        <source>Alarm Input Ended</source>
        <translation>报警输入结束</translation>
    </message>
    <message>
        <source>Audio Detection Ended</source>
        <translation>声音侦测结束</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>区域入侵</translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation>越界侦测</translation>
    </message>
    <message>
        <source>Defocus Detection Ended</source>
        <translation>虚焦侦测结束</translation>
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation>场景变更侦测</translation>
    </message>
    <message>
        <source>Face Recognition Not Match Alarm</source>
        <translation>人脸识别未比中报警</translation>
    </message>
    <message>
        <source>Face Recognition Not Match Alarm Cleared</source>
        <translation>人脸识别未比中报警已消除</translation>
    </message>
    <message>
        <source>Face Recognition Match Alarm</source>
        <translation>人脸识别比中报警</translation>
    </message>
    <message>
        <source>Face Recognition Match Alarm Cleared</source>
        <translation>人脸识别比中报警已消除</translation>
    </message>
    <message>
        <source>People Gathering</source>
        <translation>人员聚集</translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Auto Tracking Alarm Cleared</source>
        <translation>自动跟踪报警已消除</translation>
    </message>
    <message>
        <source>Loitering Detection</source>
        <translation>徘徊侦测</translation>
    </message>
    <message>
        <source>Vehicle Recognition Match Alarm</source>
        <translation>车辆识别比中报警</translation>
    </message>
    <message>
        <source>Vehicle Recognition Match Alarm Cleared</source>
        <translation>车辆识别比中报警已消除</translation>
    </message>
    <message>
        <source>Enter Area</source>
        <translation>进入区域</translation>
    </message>
    <message>
        <source>Leave Area</source>
        <translation>离开区域</translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation>物品拿取</translation>
    </message>
    <message>
        <source>Vehicle Recognition Not Match Alarm</source>
        <translation>车辆识别未比中报警</translation>
    </message>
    <message>
        <source>Vehicle Recognition Not Match Alarm Cleared</source>
        <translation>车辆识别未比中报警已消除</translation>
    </message>
    <message>
        <source>Parking Lot Blacklist Vehicle Alarm</source>
        <translation>停车场黑名单车辆报警</translation>
    </message>
    <message>
        <source>Human Body Detection Alarm</source>
        <translation>人体检测报警</translation>
    </message>
    <message>
        <source>Fire Detection Alarm</source>
        <translation>火点检测报警</translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Motion Detection Started</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Tampering Detection</source>
        <translation>遮挡侦测</translation>
    </message>
    <message>
        <source>Tampering Detection Started</source>
        <translation>遮挡侦测开始</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Lost Started</source>
        <translation>视频丢失开始</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Input Started</source>
        <translation>报警输入开始</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>声音侦测</translation>
    </message>
    <message>
        <source>Audio Detection Started</source>
        <translation>声音侦测开始</translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation>虚焦侦测</translation>
    </message>
    <message>
        <source>Defocus Detection Started</source>
        <translation>虚焦侦测开始</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>一级</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>二级</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>三级</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>四级</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>五级</translation>
    </message>
    <message>
        <source>Seho Emergency Bell</source>
        <translation>Seho 紧急按钮</translation>
    </message>
    <message>
        <source>Hitec Emergency Bell</source>
        <translation>Hitec 紧急按钮</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Not Acknowledged</source>
        <translation>未确认</translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistory</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近 3 天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Main Type</source>
        <translation>报警主类型</translation>
    </message>
    <message>
        <source>Alarm Sub Type</source>
        <translation>报警子类型</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation>报警级别筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Detector/Access Control</source>
        <translation>探测器/门禁</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation>查询时间</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistoryRecordInfo</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>条/页</translation>
    </message>
    <message>
        <source>Please select one record.</source>
        <translation>请选择一条记录。</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>The selected alarm record(s) have been acknowledged.</source>
        <translation>所选报警记录已确认。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Alarm File</source>
        <translation>报警文件</translation>
    </message>
    <message>
        <source>Export Server History Alarms</source>
        <translation>导出服务器历史报警</translation>
    </message>
    <message>
        <source>Export Device History Alarms</source>
        <translation>导出设备历史报警</translation>
    </message>
    <message>
        <source>Alarm(*.csv)</source>
        <translation>报警(*.csv)</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLatest</name>
    <message>
        <source>Acknowledge</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Display Link Video</source>
        <translation>显示联动视频</translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation>报警级别筛选</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLevel</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkAction</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicture</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Total %1 image(s)</source>
        <translation>共 %1 张图片</translation>
    </message>
    <message>
        <source>No image.</source>
        <translation>无图片。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicturePanel</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation>图片保存成功（%1）。</translation>
    </message>
    <message>
        <source>The image could not be saved. Check the snapshot folder in the client settings.</source>
        <translation>图片保存失败，请检查客户端设置中的抓图文件夹。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>AlarmRecordServer</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation>报警级别筛选</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
</context>
<context>
    <name>AlarmSrcDevModelEx</name>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
</context>
<context>
    <name>AlarmSrcModel</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
</context>
<context>
    <name>AlarmSubType</name>
    <message>
        <source>Alarm Sub Type</source>
        <translation>报警子类型</translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Note: Up to %1 alarm sub types are allowed.</source>
        <translation>注意：最多允许 %1 个报警子类型。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The number of selected alarm sub types reached the upper limit.</source>
        <translation>所选报警子类型数量已达上限。</translation>
    </message>
</context>
<context>
    <name>AlarmTaskPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>AlarmTypeComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>AlarmViewWidget</name>
    <message>
        <source>Alarm Triggered Live Video</source>
        <translation>报警联动实时视频</translation>
    </message>
    <message>
        <source>Alarm-triggered View</source>
        <translation>报警联动视图</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Linked Video Channel</source>
        <translation>联动视频通道</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Lock Layout</source>
        <translation>锁定布局</translation>
    </message>
    <message>
        <source>Lock Current Live View</source>
        <translation>锁定当前预览</translation>
    </message>
    <message>
        <source>Locate on Map</source>
        <translation>在地图上定位</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Cannot locate device on map.</source>
        <translation>无法在地图上定位设备。</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
</context>
<context>
    <name>AudioForm</name>
    <message>
        <source>Two-way Audio</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
</context>
<context>
    <name>AuxiliaryTitleForm</name>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>BatchAddInFo</name>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>BatchOutcome</name>
    <message>
        <source>%1 added, %2 refused.</source>
        <translation>已添加 %1 个，拒绝 %2 个。</translation>
    </message>
</context>
<context>
    <name>BehaviorExportThread</name>
    <message>
        <source>Failed to save picture %1.</source>
        <translation>保存图片%1失败。</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>Failed to create folder %1.</source>
        <translation>创建文件夹%1失败。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>The device is offline: only the records on display are exported.</source>
        <translation>设备离线：仅导出当前显示的记录。</translation>
    </message>
    <message>
        <source>Not all records could be read.</source>
        <translation>部分记录读取失败。</translation>
    </message>
</context>
<context>
    <name>BehaviorForm</name>
    <message>
        <source>Intrusion Detection</source>
        <translation>区域入侵侦测</translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation>越界侦测</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Search Time：</source>
        <translation>检索时间：</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近3天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Alarm Type：</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Alarm Image</source>
        <translation>报警图片</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>未找到记录。</translation>
    </message>
    <message>
        <source>The image could not be saved. Check the snapshot folder in the client settings.</source>
        <translation>图片保存失败，请检查客户端配置中的抓图路径。</translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation>图片保存成功（%1）。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先搜索。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Failed to create folder %1.</source>
        <translation>创建文件夹%1失败。</translation>
    </message>
    <message>
        <source>Behavior Records.csv</source>
        <translation>行为记录.csv</translation>
    </message>
    <message>
        <source>Export Behavior Records</source>
        <translation>导出行为记录</translation>
    </message>
</context>
<context>
    <name>BehaviorFormModelEx</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
</context>
<context>
    <name>BroadcastForm</name>
    <message>
        <source>Audio Channel</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Broadcast List</source>
        <translation>广播列表</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Broadcast in use</source>
        <translation>广播中</translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation>最多允许%1个通道。</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation>通道%1正在对讲，是否立即停止？</translation>
    </message>
</context>
<context>
    <name>ButtonEdit</name>
    <message>
        <source>Prompt message</source>
        <translation>提示信息</translation>
    </message>
</context>
<context>
    <name>CAccessCtrlAttendance</name>
    <message>
        <source>Please select department</source>
        <translation>请选择部门</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Attendance Statistics</source>
        <translation>导出考勤统计</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Attendance Statistics Records</source>
        <translation>考勤统计记录</translation>
    </message>
    <message>
        <source>Attendance Statistics Records(*.csv)</source>
        <translation>考勤统计记录(*.csv)</translation>
    </message>
</context>
<context>
    <name>CAccessctrlAttendanceDetail</name>
    <message>
        <source>In &amp; Out Details</source>
        <translation>出入详情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person No</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation>抓拍照片</translation>
    </message>
    <message>
        <source>The day %1 is not a valid date.</source>
        <translation>日期 %1 无效。</translation>
    </message>
</context>
<context>
    <name>CAttendanceModelEx</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>First In</source>
        <translation>首次进入</translation>
    </message>
    <message>
        <source>Last Out</source>
        <translation>最后离开</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>In &amp; Out Details</source>
        <translation>出入详情</translation>
    </message>
</context>
<context>
    <name>CCustomTabWidget</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>CDevEncodeCfg</name>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Smart Encoding</source>
        <translation>智能编码</translation>
    </message>
    <message>
        <source>Q-Pack</source>
        <translation>Q-Pack</translation>
    </message>
    <message>
        <source>Failed to obtain channel info.</source>
        <translation>获取通道信息失败。</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Failed to obtain configurations.</source>
        <translation>获取配置失败。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>180%1</source>
        <translation>180%1</translation>
    </message>
    <message>
        <source>90%1 Clockwise</source>
        <translation>顺时针 90%1</translation>
    </message>
    <message>
        <source>90%1 Anti-clockwise</source>
        <translation>逆时针 90%1</translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation>媒体流未就绪。</translation>
    </message>
    <message>
        <source>Configuration Failed.</source>
        <translation>配置失败。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>图像增强</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>2D Noise Reduction</source>
        <translation>2D 降噪</translation>
    </message>
    <message>
        <source>3D Noise Reduction</source>
        <translation>3D 降噪</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>图像旋转</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>启用子码流</translation>
    </message>
    <message>
        <source>Enable Third Stream</source>
        <translation>启用第三码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>帧率(fps)</translation>
    </message>
    <message>
        <source>Bit Rate(Kbps)</source>
        <translation>码率(Kbps)</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>码率类型</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>图像质量</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I 帧间隔</translation>
    </message>
    <message>
        <source>GOP</source>
        <translation>GOP</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Overlay Area</source>
        <translation>叠加区域</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>显示样式</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>显示时间</translation>
    </message>
    <message>
        <source>Count People</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <source>X-large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Overlay OSD Content</source>
        <translation>叠加 OSD 内容</translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation>区域%1</translation>
    </message>
    <message>
        <source>Each display area can display a maximum of one data,Select a new one.</source>
        <translation>每个显示区域最多只能显示一项数据，请重新选择。</translation>
    </message>
    <message>
        <source>Overlay Area%1</source>
        <translation>叠加区域%1</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IBP</source>
        <translation>IBP</translation>
    </message>
    <message>
        <source>IBBP</source>
        <translation>IBBP</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>基本模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>This operation will also disable the third stream. Continue?</source>
        <translation>此操作将同时关闭第三码流，是否继续？</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>CFisheyeEx</name>
    <message>
        <source>Original Image</source>
        <translation>原始图像</translation>
    </message>
    <message>
        <source>360° Panoramic + 1PTZ</source>
        <translation>360° 全景 + 1 云台</translation>
    </message>
    <message>
        <source>180° Panoramic</source>
        <translation>180° 全景</translation>
    </message>
    <message>
        <source>Fisheye + 3PTZ</source>
        <translation>鱼眼 + 3 云台</translation>
    </message>
    <message>
        <source>Fisheye + 4PTZ</source>
        <translation>鱼眼 + 4 云台</translation>
    </message>
    <message>
        <source>360° Panoramic + 6PTZ</source>
        <translation>360° 全景 + 6 云台</translation>
    </message>
    <message>
        <source>Fisheye + 8PTZ</source>
        <translation>鱼眼 + 8 云台</translation>
    </message>
    <message>
        <source>Panoramic</source>
        <translation>全景</translation>
    </message>
    <message>
        <source>Panoramic + 3PTZ</source>
        <translation>全景 + 3 云台</translation>
    </message>
    <message>
        <source>Panoramic + 4PTZ</source>
        <translation>全景 + 4 云台</translation>
    </message>
    <message>
        <source>Panoramic + 8PTZ</source>
        <translation>全景 + 8 云台</translation>
    </message>
    <message>
        <source>Fisheye Mode</source>
        <translation>鱼眼模式</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>安装方式</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁装</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
</context>
<context>
    <name>CPassengerModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Statistics Time</source>
        <translation>统计时间</translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>People Left</source>
        <translation>离开人数</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>CPasswordWdt</name>
    <message>
        <source>CPasswordWdt</source>
        <translation>CPasswordWdt</translation>
    </message>
</context>
<context>
    <name>CRoleForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one role.</source>
        <translation>请选择一个角色。</translation>
    </message>
    <message>
        <source>Please select one or more roles.</source>
        <translation>请选择一个或多个角色。</translation>
    </message>
    <message>
        <source>Deleting the role may affect existing services. Continue?</source>
        <translation>删除角色可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>The default role cannot be deleted.</source>
        <translation>默认角色不能删除。</translation>
    </message>
</context>
<context>
    <name>CRoleInfo</name>
    <message>
        <source>RoleName</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>Copy Role</source>
        <translation>复制角色</translation>
    </message>
    <message>
        <source>System Permission</source>
        <translation>系统权限</translation>
    </message>
    <message>
        <source>Resource Permission</source>
        <translation>资源权限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Role Information</source>
        <translation>角色信息</translation>
    </message>
    <message>
        <source>Role name is empty.</source>
        <translation>角色名称为空。</translation>
    </message>
    <message>
        <source>Maximum number of roles.</source>
        <translation>角色数量已达上限。</translation>
    </message>
</context>
<context>
    <name>CRoleResPermission</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Input Node</source>
        <translation>输入节点</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Controllable</source>
        <translation>可控</translation>
    </message>
    <message>
        <source>Fully Controllable</source>
        <translation>完全控制</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>坐席</translation>
    </message>
</context>
<context>
    <name>CRoleSysPermission</name>
    <message>
        <source>All Permission</source>
        <translation>全部权限</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Video Wall Management</source>
        <translation>电视墙管理</translation>
    </message>
    <message>
        <source>Operator Management</source>
        <translation>坐席管理</translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Arm and Disarm Partitions</source>
        <translation>子系统布撤防</translation>
    </message>
    <message>
        <source>Bypass Zones</source>
        <translation>防区旁路</translation>
    </message>
    <message>
        <source>Video Wall Operation</source>
        <translation>电视墙操作</translation>
    </message>
    <message>
        <source>Scene Sequence Plans</source>
        <translation>场景轮巡计划</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Edit E-map</source>
        <translation>编辑电子地图</translation>
    </message>
    <message>
        <source>View E-map</source>
        <translation>查看电子地图</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Edit Views</source>
        <translation>编辑视图</translation>
    </message>
    <message>
        <source>Show Views</source>
        <translation>显示视图</translation>
    </message>
    <message>
        <source>Edit Sequences</source>
        <translation>编辑轮巡</translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation>客流统计</translation>
    </message>
    <message>
        <source>Door Control</source>
        <translation>门禁控制</translation>
    </message>
    <message>
        <source>Access Records</source>
        <translation>出入记录</translation>
    </message>
    <message>
        <source>Access Permission Groups</source>
        <translation>门禁权限组</translation>
    </message>
    <message>
        <source>Visitors</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Face Libraries</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Face Monitoring</source>
        <translation>人脸布控</translation>
    </message>
    <message>
        <source>Face Records</source>
        <translation>人脸记录</translation>
    </message>
    <message>
        <source>Face Search</source>
        <translation>人脸检索</translation>
    </message>
    <message>
        <source>Face Statistics</source>
        <translation>人脸统计</translation>
    </message>
    <message>
        <source>Vehicle Libraries</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Vehicle Monitoring</source>
        <translation>车辆布控</translation>
    </message>
    <message>
        <source>Vehicle Records</source>
        <translation>车辆记录</translation>
    </message>
    <message>
        <source>Vehicle Search</source>
        <translation>车辆检索</translation>
    </message>
    <message>
        <source>Vehicle Statistics</source>
        <translation>车辆统计</translation>
    </message>
    <message>
        <source>Mixed-Traffic Live View</source>
        <translation>混行实时预览</translation>
    </message>
    <message>
        <source>Mixed-Traffic Records</source>
        <translation>混行记录</translation>
    </message>
    <message>
        <source>Alarm Acknowledgement</source>
        <translation>报警确认</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Behavior Search</source>
        <translation>行为检索</translation>
    </message>
</context>
<context>
    <name>CUserManageForm</name>
    <message>
        <source>CUserManageForm</source>
        <translation>CUserManageForm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
</context>
<context>
    <name>CUserManageInfo</name>
    <message>
        <source>User Information</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a strong password.</source>
        <translation>请输入强密码。</translation>
    </message>
    <message>
        <source>The passwords entered are not the same. Please try again.</source>
        <translation>两次输入的密码不一致，请重新输入。</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), and @ (@).</source>
        <translation>%1 到 %2 个字符，可包含字母（a-z、A-Z）、数字（0-9）、下划线（_）、连字符（-）和 @（@）。</translation>
    </message>
    <message>
        <source>Please select a role.</source>
        <translation>请选择角色。</translation>
    </message>
    <message>
        <source>Maximum number of users.</source>
        <translation>用户数量已达上限。</translation>
    </message>
    <message>
        <source>Please enter a username.</source>
        <translation>请输入用户名。</translation>
    </message>
</context>
<context>
    <name>CVideoWidget</name>
    <message>
        <source>Media stream not ready.</source>
        <translation>媒体流未就绪。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>CameraInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
</context>
<context>
    <name>CarLogo</name>
    <message>
        <source>Aldermoor</source>
        <translation>奥德摩尔</translation>
    </message>
    <message>
        <source>Brightwell</source>
        <translation>布莱特威尔</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>科尔文</translation>
    </message>
    <message>
        <source>Dunmark</source>
        <translation>邓马克</translation>
    </message>
    <message>
        <source>Estrava</source>
        <translation>埃斯特拉瓦</translation>
    </message>
    <message>
        <source>Falcrest</source>
        <translation>法尔克雷斯特</translation>
    </message>
    <message>
        <source>Glenhart</source>
        <translation>格伦哈特</translation>
    </message>
    <message>
        <source>Halvorn</source>
        <translation>哈尔沃恩</translation>
    </message>
    <message>
        <source>Ironvale</source>
        <translation>艾恩维尔</translation>
    </message>
    <message>
        <source>Jadeport</source>
        <translation>翡港</translation>
    </message>
    <message>
        <source>Kestrel Works</source>
        <translation>红隼汽车</translation>
    </message>
    <message>
        <source>Lumaro</source>
        <translation>卢马罗</translation>
    </message>
    <message>
        <source>Marrowind</source>
        <translation>马罗温德</translation>
    </message>
    <message>
        <source>Northam Auto</source>
        <translation>诺瑟姆汽车</translation>
    </message>
    <message>
        <source>Orvella</source>
        <translation>奥维拉</translation>
    </message>
    <message>
        <source>Pellucid</source>
        <translation>佩卢西德</translation>
    </message>
    <message>
        <source>Redfern Motors</source>
        <translation>雷德芬汽车</translation>
    </message>
    <message>
        <source>Solvane</source>
        <translation>索尔文</translation>
    </message>
    <message>
        <source>Tarrow</source>
        <translation>塔罗</translation>
    </message>
    <message>
        <source>Umbrion</source>
        <translation>安布里昂</translation>
    </message>
    <message>
        <source>Valtrix</source>
        <translation>瓦尔特里克斯</translation>
    </message>
    <message>
        <source>Wexford Cars</source>
        <translation>韦克斯福德汽车</translation>
    </message>
    <message>
        <source>Xandor</source>
        <translation>赞多尔</translation>
    </message>
    <message>
        <source>Yarrowby</source>
        <translation>亚罗比</translation>
    </message>
    <message>
        <source>Zephyrine</source>
        <translation>泽菲琳</translation>
    </message>
    <message>
        <source>Ambergate</source>
        <translation>琥珀门</translation>
    </message>
    <message>
        <source>Bellhaven</source>
        <translation>贝尔黑文</translation>
    </message>
    <message>
        <source>Cinderwick</source>
        <translation>辛德威克</translation>
    </message>
    <message>
        <source>Dovecote</source>
        <translation>鸽舍</translation>
    </message>
    <message>
        <source>Emberline</source>
        <translation>安伯莱恩</translation>
    </message>
    <message>
        <source>Frostholm</source>
        <translation>弗罗斯特霍姆</translation>
    </message>
    <message>
        <source>Hollybrook</source>
        <translation>霍利布鲁克</translation>
    </message>
    <message>
        <source>Ivoria</source>
        <translation>伊沃里亚</translation>
    </message>
    <message>
        <source>Juniper Motors</source>
        <translation>杜松汽车</translation>
    </message>
    <message>
        <source>Kingsmere</source>
        <translation>金斯米尔</translation>
    </message>
    <message>
        <source>Larkspur</source>
        <translation>拉克斯珀</translation>
    </message>
    <message>
        <source>Moonridge</source>
        <translation>月岭</translation>
    </message>
    <message>
        <source>Nettlefield</source>
        <translation>内特菲尔德</translation>
    </message>
</context>
<context>
    <name>CbxIdType</name>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CentralControlForm</name>
    <message>
        <source>Select Project Document</source>
        <translation>选择工程文件</translation>
    </message>
    <message>
        <source>Zip File(*.zip)</source>
        <translation>Zip 文件(*.zip)</translation>
    </message>
    <message>
        <source>Project file does not exist!</source>
        <translation>工程文件不存在！</translation>
    </message>
    <message>
        <source>Project file copy failed!</source>
        <translation>工程文件复制失败！</translation>
    </message>
</context>
<context>
    <name>CentralCtrlWebView</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>ChannelCollectDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Favorites</source>
        <translation>选择收藏夹</translation>
    </message>
</context>
<context>
    <name>ChnlResDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Selected Channel</source>
        <translation>已选通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Please select a channel.</source>
        <translation>请选择通道。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>ChnlResEdit</name>
    <message>
        <source>Edit ID</source>
        <translation>编辑 ID</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>The Resource ID cannot be empty.</source>
        <translation>资源 ID 不能为空。</translation>
    </message>
    <message>
        <source>The ID must be a number from %1 to %2.</source>
        <translation>ID 必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>The ID already exists.</source>
        <translation>该 ID 已存在。</translation>
    </message>
</context>
<context>
    <name>ChnlResInfo</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>ChnlResModelEx</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CloudCheckModel</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CloudDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Cloud Name</source>
        <translation>云端名称</translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation>本地名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CloudDevModelEx</name>
    <message>
        <source>Cloud Name</source>
        <translation>云端名称</translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation>本地名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation>离线(%1)</translation>
    </message>
</context>
<context>
    <name>CloudShareDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CloudShareDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation>离线(%1)</translation>
    </message>
</context>
<context>
    <name>CollectPanel</name>
    <message>
        <source>Add Channel</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>My Favorites</source>
        <translation>我的收藏</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>The level of folders reached the upper limit.</source>
        <translation>文件夹层级已达上限。</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>The folder already exists. Please try another one.</source>
        <translation>该文件夹已存在，请换一个名称。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>The organization contains other organization(s) and cannot be deleted.</source>
        <translation>该组织包含下级组织，不能删除。</translation>
    </message>
    <message>
        <source>Please select one folder.</source>
        <translation>请选择一个文件夹。</translation>
    </message>
</context>
<context>
    <name>CommonPageControlWdt</name>
    <message>
        <source>Per Page</source>
        <translation>条/页</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
</context>
<context>
    <name>CommonVideoPlayWdt</name>
    <message>
        <source>Alarm Video</source>
        <translation>报警视频</translation>
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation>单帧后退</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>CopyAlarmCfgDlg</name>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
</context>
<context>
    <name>CsvCells</name>
    <message>
        <source>Column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>%1: the cell holds a NUL or another control character.</source>
        <translation>%1：单元格含有 NUL 或其他控制字符。</translation>
    </message>
    <message>
        <source>%1: the cell holds bytes that are not text.</source>
        <translation>%1：单元格含有无法识别为文本的字节。</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1不能为空。</translation>
    </message>
    <message>
        <source>%1: at most %2 characters.</source>
        <translation>%1：最多 %2 个字符。</translation>
    </message>
    <message>
        <source>%1: the cell must not begin with =, +, - or @.</source>
        <translation>%1：单元格不能以 =、+、- 或 @ 开头。</translation>
    </message>
    <message>
        <source>%1: the value is none of the column&apos;s names or codes.</source>
        <translation>%1：该值不是此列的任何名称或代码。</translation>
    </message>
</context>
<context>
    <name>CustomCalendar</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>CustomComboxBtn</name>
    <message>
        <source>CustomComboxBtn</source>
        <translation>CustomComboxBtn</translation>
    </message>
</context>
<context>
    <name>CustomDownloadNetWork</name>
    <message>
        <source>You have no write permission to the directory. Please choose a different path.</source>
        <translation>您没有该目录的写入权限，请选择其他路径。</translation>
    </message>
</context>
<context>
    <name>CustomEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 到 %2 个字符</translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation>%1 到 %2 个字符，不能包含 %3</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).</source>
        <translation>%1 到 %2 个字符，可包含字母（a-z、A-Z）、数字（0-9）、下划线（_）、连字符（-）、加号（+）和点（.）。</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.</source>
        <translation>%1 到 %2 个字符，可包含字母（a-z、A-Z）、数字（0-9）、下划线（_）、连字符（-）、加号（+）、点（.）和空格。</translation>
    </message>
    <message>
        <source>%2 to %1 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), and @ (@).</source>
        <translation>%2 到 %1 个字符，可包含字母（a-z、A-Z）、数字（0-9）、下划线（_）、连字符（-）和 @（@）。</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>请输入%1到%2之间的数字。</translation>
    </message>
    <message>
        <source>Enter %1 to %2 characters.</source>
        <translation>请输入%1到%2个字符。</translation>
    </message>
    <message>
        <source>Allowed: %1</source>
        <translation>允许：%1</translation>
    </message>
</context>
<context>
    <name>CustomElidedText</name>
    <message>
        <source>CustomElidedText</source>
        <translation>CustomElidedText</translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>The Common area is full.</source>
        <translation>常用区域已满。</translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <source>Add To Face Lib</source>
        <translation>添加到人脸库</translation>
    </message>
    <message>
        <source>The face picture is not ready yet. Please try again in a moment.</source>
        <translation>人脸图片尚未准备好，请稍后再试。</translation>
    </message>
</context>
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>People</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>Total People Entered: %1</source>
        <translation>进入总人数：%1</translation>
    </message>
    <message>
        <source>Total People Left: %1</source>
        <translation>离开总人数：%1</translation>
    </message>
</context>
<context>
    <name>CustomWall</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation>行或列不能为空。</translation>
    </message>
</context>
<context>
    <name>CustomWebView</name>
    <message>
        <source>The channel already exists on the map.</source>
        <translation>该通道已在地图上。</translation>
    </message>
    <message>
        <source>Alarm cleared successfully.</source>
        <translation>报警清除成功。</translation>
    </message>
    <message>
        <source>Please select the hot spot(s) where an alarm is being reported.</source>
        <translation>请选择正在报警的热点。</translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation>最多允许同时打开%1路实时视频。</translation>
    </message>
</context>
<context>
    <name>CustomerServiceDlg</name>
    <message>
        <source>Customer Service</source>
        <translation>客户服务</translation>
    </message>
    <message>
        <source>Service Hotline</source>
        <translation>服务热线</translation>
    </message>
    <message>
        <source>Service Account</source>
        <translation>服务账号</translation>
    </message>
    <message>
        <source>Dealer Account</source>
        <translation>经销商账号</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>技术支持</translation>
    </message>
</context>
<context>
    <name>DecoderChnConfig</name>
    <message>
        <source>Video Wall Resolution</source>
        <translation>电视墙分辨率</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DecoderDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Operator Node</source>
        <translation>坐席节点</translation>
    </message>
    <message>
        <source>Splicing Node</source>
        <translation>拼接节点</translation>
    </message>
</context>
<context>
    <name>DecoderPanel</name>
    <message>
        <source>Splicing Node</source>
        <translation>拼接节点</translation>
    </message>
</context>
<context>
    <name>DemoNames</name>
    <message>
        <source>Remote Domain</source>
        <translation>远程域</translation>
    </message>
</context>
<context>
    <name>DevAddInFo</name>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>The device ip address already exists.</source>
        <translation>该设备 IP 地址已存在。</translation>
    </message>
</context>
<context>
    <name>DevChannelEdit</name>
    <message>
        <source>Channel Edit</source>
        <translation>通道编辑</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>A channel name must have 1 to 64 characters.</source>
        <translation>通道名称须为 1 到 64 个字符。</translation>
    </message>
</context>
<context>
    <name>DevCheckModel</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation>离线(%1)</translation>
    </message>
</context>
<context>
    <name>DevCloud</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Cloud Account:</source>
        <translation>云账号：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
    <message>
        <source>Switch Account</source>
        <translation>切换账号</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>DevCloudDetail</name>
    <message>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
</context>
<context>
    <name>DevCloudInfo</name>
    <message>
        <source>Sync to Cloud</source>
        <translation>同步到云端</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Register Code</source>
        <translation>注册码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the register code.</source>
        <translation>请输入注册码。</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The device name too long.</source>
        <translation>设备名称过长。</translation>
    </message>
</context>
<context>
    <name>DevCloudList</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation>取消分享</translation>
    </message>
    <message>
        <source>Add Manage</source>
        <translation>添加管理</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Sharing Records</source>
        <translation>分享记录</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Cancel sharing the device?</source>
        <translation>确定取消分享该设备？</translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation>结果：%1个成功，%2个失败。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Channel Configuration</source>
        <translation>通道配置</translation>
    </message>
    <message>
        <source>Restart the device now?</source>
        <translation>立即重启该设备？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>My Cloud Device(Added %1)</source>
        <translation>我的云设备(已添加 %1)</translation>
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation>我的云设备(%1)</translation>
    </message>
    <message>
        <source>Shared Cloud Device(Added %1)</source>
        <translation>共享的云设备(已添加 %1)</translation>
    </message>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation>共享的云设备(%1)</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>The number of cloud devices reached the upper limit.</source>
        <translation>云设备数量已达上限。</translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>The number of managed cloud devices reached the upper limit.</source>
        <translation>托管的云设备数量已达上限。</translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation>正在校时。</translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation>设备将与本机时间同步，是否继续？</translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation>校时完成。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备离线。</translation>
    </message>
</context>
<context>
    <name>DevCloudLogin</name>
    <message>
        <source>Cloud Login</source>
        <translation>云登录</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1到%2个字符</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Apply for a new account</source>
        <translation>申请新账号</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
</context>
<context>
    <name>DevCloudShareInfo</name>
    <message>
        <source>Share My Cloud Device</source>
        <translation>分享我的云设备</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Share To</source>
        <translation>分享给</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the username to share with.</source>
        <translation>请输入要分享的用户名。</translation>
    </message>
    <message>
        <source>Please select the user rights.</source>
        <translation>请选择用户权限。</translation>
    </message>
    <message>
        <source>The time when the sharing expires cannot be earlier than the current time.</source>
        <translation>分享到期时间不能早于当前时间。</translation>
    </message>
</context>
<context>
    <name>DevCloudShareList</name>
    <message>
        <source>My Sharing Records</source>
        <translation>我的分享记录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Share To</source>
        <translation>分享给</translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation>取消分享</translation>
    </message>
</context>
<context>
    <name>DevDecoder</name>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation>已管理设备(%1)</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
</context>
<context>
    <name>DevDecoderInfo</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The device ip address already exists.</source>
        <translation>该设备 IP 地址已存在。</translation>
    </message>
</context>
<context>
    <name>DevEncodeInfo</name>
    <message>
        <source>Add Encoder</source>
        <translation>添加编码器</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>添加到分组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>DevFields</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The IP is invalid.</source>
        <translation>IP 无效。</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535.</source>
        <translation>请输入 1 到 65535 之间的端口。</translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>DevFormDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>The device&apos;s web page is not available: %1.</source>
        <translation>设备网页不可用：%1。</translation>
    </message>
</context>
<context>
    <name>DevInFo</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Address Range</source>
        <translation>地址范围</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>结束地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>The end address must be in the start address&apos;s segment, at most %1 addresses after it.</source>
        <translation>结束地址须与起始地址在同一网段，且最多比起始地址多 %1 个地址。</translation>
    </message>
    <message>
        <source>The device name is too long for a range.</source>
        <translation>名称过长，无法用于地址范围。</translation>
    </message>
    <message>
        <source>The device ip address already exists.</source>
        <translation>该设备 IP 地址已存在。</translation>
    </message>
</context>
<context>
    <name>DevManageForm</name>
    <message>
        <source>IPC/NVR</source>
        <translation>IPC/NVR</translation>
    </message>
    <message>
        <source>Output Node</source>
        <translation>输出节点</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>通道分组</translation>
    </message>
    <message>
        <source>Cloud Device</source>
        <translation>云设备</translation>
    </message>
</context>
<context>
    <name>DevManageGroup</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation>无权限</translation>
    </message>
</context>
<context>
    <name>DevManageTKForm</name>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Sync Channel</source>
        <translation>同步通道</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Added Device(%1)</source>
        <translation>已添加设备(%1)</translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation>通道数量已达上限。</translation>
    </message>
    <message>
        <source>Please select one devices.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>Please confirm whether to synchronize channel information?</source>
        <translation>确定要同步通道信息吗？</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备离线。</translation>
    </message>
</context>
<context>
    <name>DevManageTKModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>DevManagerTKView</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
</context>
<context>
    <name>DevModifyIpAddressDlg</name>
    <message>
        <source>Modify IP Address</source>
        <translation>修改 IP 地址</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The IP is invalid.</source>
        <translation>IP 无效。</translation>
    </message>
    <message>
        <source>The subnet mask is invalid.</source>
        <translation>子网掩码无效。</translation>
    </message>
    <message>
        <source>The gateway is invalid.</source>
        <translation>网关无效。</translation>
    </message>
    <message>
        <source>The gateway must be in the address&apos;s subnet.</source>
        <translation>网关必须与该地址在同一子网。</translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
</context>
<context>
    <name>DevSearchConfig</name>
    <message>
        <source>Device Discovery Configuration</source>
        <translation>设备发现配置</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP 段</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>起始 IP</translation>
    </message>
    <message>
        <source>End IP</source>
        <translation>结束 IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation>起始 IP 应小于结束 IP。</translation>
    </message>
</context>
<context>
    <name>DevSearchForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search Config</source>
        <translation>搜索配置</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Access Web Page</source>
        <translation>访问网页</translation>
    </message>
    <message>
        <source>Modify IP Address</source>
        <translation>修改 IP 地址</translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation>添加到分组...</translation>
    </message>
    <message>
        <source>Online Device </source>
        <translation>在线设备 </translation>
    </message>
    <message>
        <source>Please select the desired device to add.</source>
        <translation>请选择要添加的设备。</translation>
    </message>
    <message>
        <source>The device ip address already exists.</source>
        <translation>该设备 IP 地址已存在。</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>DevSearchTKForm</name>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>未添加</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation>起始 IP 应小于结束 IP。</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
</context>
<context>
    <name>DevSelectGroupDlg</name>
    <message>
        <source>Select Group</source>
        <translation>选择分组</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
</context>
<context>
    <name>DevStatusTKModel</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
</context>
<context>
    <name>DevStatusTKViewDelegate</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>添加收藏</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>删除收藏</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>正在刷新</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Please select at least one device.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>%1 queries failed: %2</source>
        <translation>%1 次查询失败：%2</translation>
    </message>
    <message>
        <source>root</source>
        <translation>根节点</translation>
    </message>
    <message>
        <source>Refresh the status of all device(s) and channel(s)?</source>
        <translation>是否刷新所有设备和通道的状态？</translation>
    </message>
</context>
<context>
    <name>ExitDialog</name>
    <message>
        <source>The program has been running!</source>
        <translation>程序已在运行！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ExportAttendanceRecordThread</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>First In</source>
        <translation>首次进入</translation>
    </message>
    <message>
        <source>Last Out</source>
        <translation>最后离开</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>ExportBRecordThread</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation>人脸图片</translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation>底库照片</translation>
    </message>
</context>
<context>
    <name>ExportFaceInfoThread</name>
    <message>
        <source>Failed to create folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
</context>
<context>
    <name>ExportRecordPassingThread</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation>人脸图片</translation>
    </message>
</context>
<context>
    <name>FaceAddToLibDialog</name>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add To Face Lib</source>
        <translation>添加到人脸库</translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation>请至少选择一个人脸库。</translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s) will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation>该库正在布控中，对其成员的操作（添加、删除、导入、移出）将同步到布控设备上的库，并影响相关布控任务。是否继续？</translation>
    </message>
</context>
<context>
    <name>FaceAddToLibSnapInfo</name>
    <message>
        <source>Library</source>
        <translation>所属库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 到 %2 个字符</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入姓名。</translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation>请输入证件号。</translation>
    </message>
</context>
<context>
    <name>FaceBatchAdddlg</name>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Up to 16 faces are allowed at a time.</source>
        <translation>一次最多允许添加16张人脸。</translation>
    </message>
    <message>
        <source>Please complete personnel info.</source>
        <translation>请完善人员信息。</translation>
    </message>
    <message>
        <source>Please select images.</source>
        <translation>请选择图片。</translation>
    </message>
</context>
<context>
    <name>FaceConfigChnPanel</name>
    <message>
        <source>root</source>
        <translation>根节点</translation>
    </message>
    <message>
        <source>(Remaining capacity for face monitoring: %1)</source>
        <translation>（人脸布控剩余容量：%1）</translation>
    </message>
</context>
<context>
    <name>FaceConfigDevice</name>
    <message>
        <source>Face(s) selected:</source>
        <translation>已选人脸：</translation>
    </message>
    <message>
        <source>Select Monitoring Device</source>
        <translation>选择布控设备</translation>
    </message>
    <message>
        <source>(Please ensure sufficient remaining capacity on device)</source>
        <translation>（请确保设备剩余容量充足）</translation>
    </message>
    <message>
        <source>Selected Device</source>
        <translation>已选设备</translation>
    </message>
    <message>
        <source>Up to %1 devices allowed.</source>
        <translation>最多允许 %1 个设备。</translation>
    </message>
</context>
<context>
    <name>FaceConfigDialog</name>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation>添加布控任务</translation>
    </message>
</context>
<context>
    <name>FaceConfigForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>已布控</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未布控</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation>请至少选择一个布控任务。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Task Name %1</source>
        <translation>任务名称 %1</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
    <message>
        <source>The deployment made no progress for two minutes; the follow-up has stopped.</source>
        <translation>布控两分钟无进展，已停止跟踪。</translation>
    </message>
</context>
<context>
    <name>FaceConfigInfo</name>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Match Alarm: Alarm when a match is found for the snapshot.</source>
        <translation>比中报警：抓拍图片在库中比对成功时报警。</translation>
    </message>
    <message>
        <source>Not Match Alarm: Alarm when no matches are found for the snapshot.</source>
        <translation>未比中报警：抓拍图片在库中比对不成功时报警。</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Monitoring Object</source>
        <translation>布控对象</translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select at least one face library or one face.</source>
        <translation>请至少选择一个人脸库或一张人脸。</translation>
    </message>
</context>
<context>
    <name>FaceConfigModify</name>
    <message>
        <source>Edit Monitoring Task</source>
        <translation>编辑布控任务</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Monitoring Object</source>
        <translation>布控对象</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select at least one face library or one face.</source>
        <translation>请至少选择一个人脸库或一张人脸。</translation>
    </message>
</context>
<context>
    <name>FaceConfigResult</name>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failure Records</source>
        <translation>失败记录</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation>操作成功。</translation>
    </message>
    <message>
        <source>Operations to the following devices failed.</source>
        <translation>以下设备操作失败。</translation>
    </message>
</context>
<context>
    <name>FaceConfigSelFace</name>
    <message>
        <source>Select Face</source>
        <translation>选择人脸</translation>
    </message>
    <message>
        <source>Note: Up to 32 faces are allowed.</source>
        <translation>注：最多可选 32 张人脸。</translation>
    </message>
</context>
<context>
    <name>FaceConfigSelLib</name>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Root Library(%1)</source>
        <translation>根库(%1)</translation>
    </message>
</context>
<context>
    <name>FaceCustomProperty</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>FaceCustomPropertyDlg</name>
    <message>
        <source>Custom Attribute</source>
        <translation>自定义属性</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>属性名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
</context>
<context>
    <name>FaceForm</name>
    <message>
        <source>Face Library Management</source>
        <translation>人脸库管理</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>通行记录</translation>
    </message>
</context>
<context>
    <name>FaceImportDlg</name>
    <message>
        <source>Note: Make sure each photo is a JPG that is less than 512KB, and the file to import conforms to the template.</source>
        <translation>注意：请确保每张照片均为小于512KB的JPG图片，且导入文件符合模板格式。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Closing the page will stop face data import. Continue?</source>
        <translation>关闭页面将停止人脸数据导入，是否继续？</translation>
    </message>
</context>
<context>
    <name>FaceLibDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source> Library Name</source>
        <translation> 库名称</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Library Name</source>
        <translation>库名称</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
</context>
<context>
    <name>FaceLibForm</name>
    <message>
        <source>Attribute1</source>
        <translation>属性1</translation>
    </message>
    <message>
        <source>Attribute2</source>
        <translation>属性2</translation>
    </message>
    <message>
        <source>Attribute3</source>
        <translation>属性3</translation>
    </message>
    <message>
        <source>Attribute4</source>
        <translation>属性4</translation>
    </message>
    <message>
        <source>Attribute5</source>
        <translation>属性5</translation>
    </message>
    <message>
        <source>Custom Attribute 1</source>
        <translation>自定义属性1</translation>
    </message>
    <message>
        <source>Custom Attribute 2</source>
        <translation>自定义属性2</translation>
    </message>
    <message>
        <source>Custom Attribute 3</source>
        <translation>自定义属性3</translation>
    </message>
    <message>
        <source>Custom Attribute 4</source>
        <translation>自定义属性4</translation>
    </message>
    <message>
        <source>Custom Attribute 5</source>
        <translation>自定义属性5</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender (Unidentified Male Female)</source>
        <translation>性别（未知 男 女）</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>ID Type (ID Card Passport Driver&apos;s License Other)</source>
        <translation>证件类型（身份证 护照 驾驶证 其他）</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Custom Attribute</source>
        <translation>自定义属性</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> 查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>尾页</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
    <message>
        <source>The selected face(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选人脸尚未加入布控列表。是否取消选择并继续当前操作？</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Do you also want to delete all the faces in the library?</source>
        <translation>是否同时删除该库中的所有人脸？</translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s) will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation>该库正在布控中，对其成员的操作（添加、删除、导入、移出）将同步到布控设备上的库，并影响相关布控任务。是否继续？</translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and cannot be edited.</source>
        <translation>该人脸库正在布控中，不可编辑。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
    <message>
        <source>Face Info(*.csv)</source>
        <translation>人脸信息(*.csv)</translation>
    </message>
    <message>
        <source>Export Face Info</source>
        <translation>导出人脸信息</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <source>Face Template</source>
        <translation>人脸模板</translation>
    </message>
    <message>
        <source>Face Template(*.zip)</source>
        <translation>人脸模板(*.zip)</translation>
    </message>
    <message>
        <source>Template downloaded successfully</source>
        <translation>模板下载成功</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Root Library</source>
        <translation>根库</translation>
    </message>
</context>
<context>
    <name>FaceLibList</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>New Library</source>
        <translation>新建库</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Root Library</source>
        <translation>根库</translation>
    </message>
    <message>
        <source>Clear all the faces in the library?</source>
        <translation>确定清空该库中的所有人脸吗？</translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and cannot be edited.</source>
        <translation>该人脸库正在布控中，不可编辑。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>FaceLibMemberDlg</name>
    <message>
        <source>Person Info</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>所属库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Note: This face is in use for monitoring and cannot be edited.</source>
        <translation>注意：该人脸正在布控中，不可编辑。</translation>
    </message>
    <message>
        <source>Note: To continue editing, click Next.</source>
        <translation>注意：如需继续编辑，请点击下一步。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 到 %2 个字符</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入姓名。</translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation>请输入证件号。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
</context>
<context>
    <name>FaceLibMemeberModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>已布控</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未布控</translation>
    </message>
</context>
<context>
    <name>FaceLiveForm</name>
    <message>
        <source>All Cameras</source>
        <translation>全部摄像机</translation>
    </message>
    <message>
        <source>Current Camera(s)</source>
        <translation>当前摄像机</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比对</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Refresh Automatically</source>
        <translation>自动刷新</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
</context>
<context>
    <name>FaceLiveRecordDetail</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比对</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation>库内照片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看抓拍原图</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FaceLiveSnapDetail</name>
    <message>
        <source>Snapshot Details</source>
        <translation>抓拍详情</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FaceMatchAlarmRecordModel</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
</context>
<context>
    <name>FaceNoMatchAlarmRecordModel</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
</context>
<context>
    <name>FaceRecordDetail</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>Snapshot Details</source>
        <translation>抓拍详情</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看抓拍原图</translation>
    </message>
</context>
<context>
    <name>FaceRecordExportThread</name>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>Failed to create folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Not all records could be read.</source>
        <translation>部分记录读取失败。</translation>
    </message>
</context>
<context>
    <name>FaceRecordForm</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation>报警记录(*.csv)</translation>
    </message>
    <message>
        <source>Export Face Recognition Alarms</source>
        <translation>导出人脸识别报警</translation>
    </message>
</context>
<context>
    <name>FaceRecordPage</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
</context>
<context>
    <name>FaceRecordPassing</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>通行记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records(*.csv)</source>
        <translation>通行记录(*.csv)</translation>
    </message>
    <message>
        <source>Export People Pass-Thru Records</source>
        <translation>导出人员通行记录</translation>
    </message>
</context>
<context>
    <name>FaceRecordPassingDetial</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看抓拍原图</translation>
    </message>
</context>
<context>
    <name>FaceSelMemberDlg</name>
    <message>
        <source>Select Face</source>
        <translation>选择人脸</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Up to %1 faces are allowed.</source>
        <translation>最多允许 %1 张人脸。</translation>
    </message>
    <message>
        <source>The selected face(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选人脸尚未添加到布控列表，是否取消选择并继续当前操作？</translation>
    </message>
</context>
<context>
    <name>FaceShowPictrueWdt</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>&lt;Name&gt;</source>
        <translation>&lt;姓名&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>&lt;ID No.&gt;</source>
        <translation>&lt;证件号&gt;</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>FaceWipeInDlg</name>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation>选择人脸库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 is already in use for monitoring, and the assign operation will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation>%1 已用于布控，分配操作将同步到布控设备上的人脸库，并影响相关布控任务。是否继续？</translation>
    </message>
    <message>
        <source>%1 are already in use for monitoring, and the assign operation will be synced to the libraries on the monitoring device(s) and affect the related monitoring task(s). Continue?</source>
        <translation>%1 已用于布控，分配操作将同步到布控设备上的人脸库，并影响相关布控任务。是否继续？</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Failed to unpack the project file.</source>
        <translation>解压工程文件失败。</translation>
    </message>
    <message>
        <source>All current recording download task(s) will stop. Continue?</source>
        <translation>当前所有录像下载任务都将停止，是否继续？</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>确定要注销吗？</translation>
    </message>
    <message>
        <source>Failed to go to the alarm-triggered preset of %1(%2).</source>
        <translation>调用 %1(%2) 的报警联动预置点失败。</translation>
    </message>
    <message>
        <source>Failed to trigger alarm output of %1(%2).</source>
        <translation>触发 %1(%2) 的报警输出失败。</translation>
    </message>
    <message>
        <source>The project file was refused: it unpacks to too many files or too much data.</source>
        <translation>工程文件被拒绝：解压后的文件过多或数据量过大。</translation>
    </message>
</context>
<context>
    <name>FrameStatue</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Alarm Live View</source>
        <translation>报警预览</translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation>最新报警</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>任务管理</translation>
    </message>
    <message>
        <source>Recording Download </source>
        <translation>录像下载 </translation>
    </message>
    <message>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>级别 %1</translation>
    </message>
    <message>
        <source>Server Address: %1    Device Model: %2    Version: %3</source>
        <translation>服务器地址：%1    设备型号：%2    版本：%3</translation>
    </message>
</context>
<context>
    <name>FrameTitle</name>
    <message>
        <source>System Menu</source>
        <translation>系统菜单</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Switch Device</source>
        <translation>切换设备</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Open Source Notices</source>
        <translation>开源声明</translation>
    </message>
    <message>
        <source>Help The Video</source>
        <translation>帮助视频</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>导入工程</translation>
    </message>
    <message>
        <source>Failed to open user manual. Please check PDF tools.</source>
        <translation>打开用户手册失败，请检查 PDF 工具。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>All Settings</source>
        <translation>全部设置</translation>
    </message>
</context>
<context>
    <name>FullModeDevInfo</name>
    <message>
        <source>Login Device</source>
        <translation>登录设备</translation>
    </message>
    <message>
        <source>Available devices</source>
        <translation>可用设备</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Video Wall Controller</source>
        <translation>电视墙控制器</translation>
    </message>
    <message>
        <source>Distributed</source>
        <translation>分布式</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The IP cannot be empty.</source>
        <translation>IP 不能为空。</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>IP 地址无效。</translation>
    </message>
    <message>
        <source>The user name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Added successfully.</source>
        <translation>添加成功。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>设备已存在。</translation>
    </message>
    <message>
        <source>Edited successfully.</source>
        <translation>编辑成功。</translation>
    </message>
</context>
<context>
    <name>FullModeDevListForm</name>
    <message>
        <source>Enter system</source>
        <translation>进入系统</translation>
    </message>
    <message>
        <source>Enter system (selected: </source>
        <translation>进入系统(已选： </translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>The selected device is offline.</source>
        <translation>所选设备离线。</translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>FullModeLoginForm</name>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Video Wall Controller</source>
        <translation>电视墙控制器</translation>
    </message>
    <message>
        <source>Distributed</source>
        <translation>分布式</translation>
    </message>
</context>
<context>
    <name>FullModeSwitchDevList</name>
    <message>
        <source>Switch Device</source>
        <translation>切换设备</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Video Wall Controller</source>
        <translation>电视墙控制器</translation>
    </message>
    <message>
        <source>Distributed</source>
        <translation>分布式</translation>
    </message>
</context>
<context>
    <name>GroupChnManage</name>
    <message>
        <source>GroupChnManage</source>
        <translation>GroupChnManage</translation>
    </message>
</context>
<context>
    <name>GroupDevModelEx</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation>离线(%1)</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>GroupInfo</name>
    <message>
        <source>Group Info</source>
        <translation>分组信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>The name too long.</source>
        <translation>名称过长。</translation>
    </message>
</context>
<context>
    <name>GroupShowDev</name>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation>请选择一条记录。</translation>
    </message>
    <message>
        <source>Channel Info</source>
        <translation>通道信息</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Deleting a device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Failed to delete.</source>
        <translation>删除失败。</translation>
    </message>
</context>
<context>
    <name>GroupTkImport</name>
    <message>
        <source>The number of group levels reached the upper limit.</source>
        <translation>分组层级已达上限。</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Cannot add groups under the default group.</source>
        <translation>不能在默认分组下添加分组。</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Group Info</source>
        <translation>分组信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>删除失败。</translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Input Node</source>
        <translation>输入节点</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>TVWall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>根节点</translation>
    </message>
    <message>
        <source>Please select a channel.</source>
        <translation>请选择通道。</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
    <message>
        <source>Cannot import to the Signal Source and IPC groups.</source>
        <translation>不能导入到信号源和 IPC 分组。</translation>
    </message>
    <message>
        <source>Cannot import to the default group.</source>
        <translation>不能导入到默认分组。</translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Channel Info</source>
        <translation>通道信息</translation>
    </message>
    <message>
        <source>Failed to delete.</source>
        <translation>删除失败。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>HelpVideoDlg</name>
    <message>
        <source>Help The Video</source>
        <translation>帮助视频</translation>
    </message>
    <message>
        <source>Please scan the QR code to view the video.</source>
        <translation>请扫描二维码观看视频。</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
</context>
<context>
    <name>ImageAddWdt</name>
    <message>
        <source>Add Picture</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Failed to load the image.</source>
        <translation>加载图片失败。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 512 K.</source>
        <translation>文件过大，请使用小于 512 K 的图片。</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>%1 未添加：%2</translation>
    </message>
    <message>
        <source>Up to %1 photos.</source>
        <translation>最多 %1 张照片。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
</context>
<context>
    <name>ImageEnhance</name>
    <message>
        <source>Video Settings</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ImportBackground</name>
    <message>
        <source>The name must not be empty.</source>
        <translation>姓名不能为空。</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>姓名最多 %1 个字符。</translation>
    </message>
    <message>
        <source>The template you are using does not match the client. Please download a new template and try again.</source>
        <translation>您使用的模板与客户端不匹配，请重新下载模板后重试。</translation>
    </message>
    <message>
        <source>Invalid date of birth. Use yyyy/M/d, yyyy-M-d or yyyyMMdd.</source>
        <translation>出生日期无效，请使用 yyyy/M/d、yyyy-M-d 或 yyyyMMdd 格式。</translation>
    </message>
    <message>
        <source>Please select a valid file.</source>
        <translation>请选择有效的文件。</translation>
    </message>
    <message>
        <source>Empty file.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>导入完成。</translation>
    </message>
    <message>
        <source>The ID number may have at most %1 characters.</source>
        <translation>证件号码最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>ImportForm</source>
        <translation>ImportForm</translation>
    </message>
    <message>
        <source>Local Import</source>
        <translation>本地导入</translation>
    </message>
    <message>
        <source>Online Import</source>
        <translation>在线导入</translation>
    </message>
</context>
<context>
    <name>InoutRecordExportThread</name>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Entry/Exit Time</source>
        <translation>出入时间</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
</context>
<context>
    <name>IntercomForm</name>
    <message>
        <source>Audio Channel</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation>正在广播，是否立即停止？</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation>通道：%1</translation>
    </message>
    <message>
        <source>Two-way audio in use</source>
        <translation>对讲中</translation>
    </message>
</context>
<context>
    <name>IntercomPlayCtrl</name>
    <message>
        <source>Stop Two-way Audio</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop Voice Broadcast</source>
        <translation>停止语音广播</translation>
    </message>
    <message>
        <source>Start Voice Broadcast</source>
        <translation>开始语音广播</translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation>打开麦克风</translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation>关闭麦克风</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
</context>
<context>
    <name>IpAddress</name>
    <message>
        <source>IPv4 address: four numbers from 0 to 255</source>
        <translation>IPv4 地址：四个 0 到 255 之间的数字</translation>
    </message>
</context>
<context>
    <name>KVM_WallOperateForm</name>
    <message>
        <source>Operator</source>
        <translation>坐席</translation>
    </message>
    <message>
        <source>Operator Group</source>
        <translation>坐席分组</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>When the KVM is modified, all current settings of the KVM will be lost. Click OK to continue, or click Cancel to return.</source>
        <translation>修改 KVM 后，该 KVM 当前的所有设置都将丢失。点击确定继续，或点击取消返回。</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>根节点</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
</context>
<context>
    <name>KeyboardButtonRow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KeyboardCamModifyDlg</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Please enter a keyboard number.</source>
        <translation>请输入键盘编号。</translation>
    </message>
</context>
<context>
    <name>KeyboardCameraCfg</name>
    <message>
        <source>Camera Relation</source>
        <translation>摄像机关联</translation>
    </message>
</context>
<context>
    <name>KeyboardModDlg</name>
    <message>
        <source>Edit Item</source>
        <translation>编辑项</translation>
    </message>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>The keyboard number already exists. Please try again.</source>
        <translation>键盘编号已存在，请重新输入。</translation>
    </message>
</context>
<context>
    <name>KeyboardPickerDlg</name>
    <message>
        <source>Add Item</source>
        <translation>添加项</translation>
    </message>
</context>
<context>
    <name>KeyboardTKWallCfg</name>
    <message>
        <source>GH Video Wall Relation</source>
        <translation>GH电视墙关联</translation>
    </message>
</context>
<context>
    <name>KeyboardTKWallModDlg</name>
    <message>
        <source>GH Video Wall</source>
        <translation>GH电视墙</translation>
    </message>
    <message>
        <source>Please input a keyboard number.</source>
        <translation>请输入键盘编号。</translation>
    </message>
</context>
<context>
    <name>KeyboardTableCfg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select an item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation>请选择一项或多项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>Keyboard_Device_Dlg</name>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Select a camera.</source>
        <translation>请选择摄像机。</translation>
    </message>
</context>
<context>
    <name>Keyboard_TKWall_Dlg</name>
    <message>
        <source>Please select a GH video wall.</source>
        <translation>请选择GH电视墙。</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>International</source>
        <translation>国际</translation>
    </message>
    <message>
        <source>China Service Area</source>
        <translation>中国服务区</translation>
    </message>
</context>
<context>
    <name>LiveAddPreset</name>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation>预置点编号范围为 1 到 255。</translation>
    </message>
    <message>
        <source>Please enter the preset name.</source>
        <translation>请输入预置点名称。</translation>
    </message>
    <message>
        <source>Up to %1 presets are allowed.</source>
        <translation>最多允许 %1 个预置点。</translation>
    </message>
    <message>
        <source>The preset name already exists. Please try another one.</source>
        <translation>该预置点名称已存在，请换一个名称。</translation>
    </message>
</context>
<context>
    <name>LiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Recording succeeded (%1).</source>
        <translation>录像成功（%1）。</translation>
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation>中心录像已停止。</translation>
    </message>
    <message>
        <source>Current view sequence: </source>
        <translation>当前视图轮巡： </translation>
    </message>
    <message>
        <source>    Current view: </source>
        <translation>    当前视图： </translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>View saved successfully.</source>
        <translation>视图保存成功。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View Sequence</source>
        <translation>视图轮巡</translation>
    </message>
</context>
<context>
    <name>LivePatrolRoute</name>
    <message>
        <source>Add Patrol</source>
        <translation>添加巡航</translation>
    </message>
    <message>
        <source>Route Number</source>
        <translation>路径编号</translation>
    </message>
    <message>
        <source>Route Name</source>
        <translation>路径名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Pause(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>新建预置点</translation>
    </message>
    <message>
        <source>Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera.</source>
        <translation>提示：鼠标指针形状改变后，单击或按住鼠标即可转动摄像机。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Up to 32 presets are allowed.</source>
        <translation>最多允许 32 个预置点。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>The preset cannot be empty.</source>
        <translation>预置点不能为空。</translation>
    </message>
    <message>
        <source>Cannot preview or save settings during a patrol or when a patrol route is being recorded.</source>
        <translation>巡航过程中或正在录制巡航路径时，不能预览或保存设置。</translation>
    </message>
    <message>
        <source>Please enter the route number.</source>
        <translation>请输入路径编号。</translation>
    </message>
    <message>
        <source>The route number already exists. Please try another one.</source>
        <translation>该路径编号已存在，请换一个编号。</translation>
    </message>
    <message>
        <source>Please enter the route name.</source>
        <translation>请输入路径名称。</translation>
    </message>
    <message>
        <source>The route name already exists. Please try another one.</source>
        <translation>该路径名称已存在，请换一个名称。</translation>
    </message>
    <message>
        <source>A patrol route must include at least two presets.</source>
        <translation>巡航路径至少需要包含两个预置点。</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
</context>
<context>
    <name>LivePlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>LiveVideoBasePanel</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation>摄像机信息</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>LiveWatchDlg</name>
    <message>
        <source>Auto Guard</source>
        <translation>自动守望</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Idle State(s)</source>
        <translation>空闲时间(秒)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation>录制巡航</translation>
    </message>
    <message>
        <source>Please set preset(s) first.</source>
        <translation>请先设置预置点。</translation>
    </message>
    <message>
        <source>Please set preset patrol or recorded patrol first.</source>
        <translation>请先设置预置点巡航或录制巡航。</translation>
    </message>
    <message>
        <source>Please enter the idle state time.</source>
        <translation>请输入空闲时间。</translation>
    </message>
</context>
<context>
    <name>LogDetailInfoDlg</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation>日志时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>日志详情</translation>
    </message>
</context>
<context>
    <name>LogExportThread</name>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
</context>
<context>
    <name>LogForm</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>条/页</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>登录/注销</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Video Playing</source>
        <translation>视频播放</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Log Management</source>
        <translation>日志管理</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>E-map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation>请选择一条记录。</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Logs exported successfully.</source>
        <translation>日志导出成功。</translation>
    </message>
    <message>
        <source>log (*.csv)</source>
        <translation>日志 (*.csv)</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Log Time</source>
        <translation>日志时间</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Log Description</source>
        <translation>日志描述</translation>
    </message>
    <message>
        <source>User %1 %2, operation result: succeeded</source>
        <translation>用户 %1 %2，操作结果：成功</translation>
    </message>
    <message>
        <source>User %1 %2, operation result: failed, reason:%3(%4)</source>
        <translation>用户 %1 %2，操作结果：失败，原因：%3(%4)</translation>
    </message>
</context>
<context>
    <name>LogicDevicePanel</name>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Input Node</source>
        <translation>输入节点</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>TVWall</source>
        <translation>电视墙</translation>
    </message>
</context>
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Please select one VMS device.</source>
        <translation>请选择一个 VMS 设备。</translation>
    </message>
    <message>
        <source>Network Detect</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cloud Account</source>
        <translation>云账号</translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation>NAT 类型：未识别</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation>NAT 类型：无 NAT，公网 IP，无防火墙</translation>
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation>NAT 类型：UDP 被阻止</translation>
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation>NAT 类型：完全锥形 NAT</translation>
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation>NAT 类型：受限锥形 NAT</translation>
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation>NAT 类型：端口受限锥形 NAT</translation>
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation>NAT 类型：对称 NAT</translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation>NAT 类型：无 NAT，公网 IP，对称 UDP 防火墙</translation>
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation>正在检测……请稍候。</translation>
    </message>
</context>
<context>
    <name>LoginDevModelEx</name>
    <message>
        <source>Device ICON</source>
        <translation>设备图标</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Current Device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云账号</translation>
    </message>
    <message>
        <source>Current device address:</source>
        <translation>当前设备地址：</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Simplified Mode</source>
        <translation>精简模式</translation>
    </message>
    <message>
        <source>Full Mode</source>
        <translation>完整模式</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>IP 地址无效。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>The primary server is down, and you have logged in to the secondary server. For service stability, please restore the primary server as soon as possible.</source>
        <translation>主服务器已停止，您已登录到备用服务器。为保证服务稳定，请尽快恢复主服务器。</translation>
    </message>
    <message>
        <source>Reconnecting... Please click Cancel to return to the login page.</source>
        <translation>正在重新连接……点击取消返回登录页面。</translation>
    </message>
    <message>
        <source>Incorrect username or password. Locked after %1 failed attempts.</source>
        <translation>用户名或密码错误，再失败 %1 次将被锁定。</translation>
    </message>
    <message>
        <source>The user has been locked. Please try again in %1 minutes.</source>
        <translation>用户已被锁定，请 %1 分钟后重试。</translation>
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation>您的权限已变更，请重新登录。</translation>
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation>用户信息已变更，请重新登录。</translation>
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation>服务器正在重启，请重新登录。</translation>
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation>与服务器的连接已断开，请重新登录。</translation>
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation>用户角色已变更，请重新登录。</translation>
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation>您的角色所分配的组织已变更，请重新登录。</translation>
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation>报警订阅异常，请重新登录。</translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation>当前时段不允许登录，请联系管理员。</translation>
    </message>
    <message>
        <source>The user information has been changed,Please log in agin.</source>
        <translation>用户信息已变更，请重新登录。</translation>
    </message>
    <message>
        <source>The user permission has changed,Please log in agin.</source>
        <translation>用户权限已变更，请重新登录。</translation>
    </message>
    <message>
        <source>Login failed. You cannot log in to a slave or secondary server.</source>
        <translation>登录失败，不能登录到从服务器或备用服务器。</translation>
    </message>
    <message>
        <source>The primary server is down, and you are logging in to the secondary server. For service stability, please restore the primary server as soon as possible.</source>
        <translation>主服务器已停止，您正在登录备用服务器。为保证服务稳定，请尽快恢复主服务器。</translation>
    </message>
    <message>
        <source>Login failed. Please download a client version that matches the server version.</source>
        <translation>登录失败，请下载与服务器版本匹配的客户端。</translation>
    </message>
</context>
<context>
    <name>LoginLowerVerDlg</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Click Continue to ignore and log in.</source>
        <translation>点击继续忽略并登录。</translation>
    </message>
    <message>
        <source>Click Cancel to quit.</source>
        <translation>点击取消退出。</translation>
    </message>
    <message>
        <source>Click Upgrade to get a lower version client that matches the server.</source>
        <translation>点击升级获取与服务器匹配的低版本客户端。</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new server version is available. Please upgrade the server.</source>
        <translation>服务器有新版本可用，请升级服务器。</translation>
    </message>
</context>
<context>
    <name>LoginVerDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Download To</source>
        <translation>下载到</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>A new version (%1) of client software is available. Please download and install.</source>
        <translation>有新版本（%1）的客户端软件可用，请下载并安装。</translation>
    </message>
    <message>
        <source>Download failed. Please download from the Web client.</source>
        <translation>下载失败，请从 Web 客户端下载。</translation>
    </message>
    <message>
        <source>The installer has been saved as %1. Please close the client and run it to upgrade.</source>
        <translation>安装程序已保存为 %1，请关闭客户端后运行它进行升级。</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>下载路径</translation>
    </message>
</context>
<context>
    <name>MainTabButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ManualSnap</name>
    <message>
        <source>Manual Snapshot</source>
        <translation>手动抓图</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>保存所选</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>ManualSnapItem</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>图片无法保存为 %1。</translation>
    </message>
</context>
<context>
    <name>MapForm</name>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Loading the map...</source>
        <translation>正在加载地图...</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>编辑地图</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation>该通道未添加到任何地图。</translation>
    </message>
    <message>
        <source>Picture Management</source>
        <translation>图片管理</translation>
    </message>
    <message>
        <source>Add Hot Zone</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>谷歌地图</translation>
    </message>
    <message>
        <source>AutoNavi amap</source>
        <translation>高德地图</translation>
    </message>
</context>
<context>
    <name>MapGraphicsItem</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Show Alarm Info</source>
        <translation>查看报警信息</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation>最多允许%1路实时视频。</translation>
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation>%1 已断开网络连接。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>MapIconCfg</name>
    <message>
        <source>Hot Zone</source>
        <translation>热区</translation>
    </message>
    <message>
        <source>PTZ Camera</source>
        <translation>球机</translation>
    </message>
    <message>
        <source>Non-PTZ Camera</source>
        <translation>非球机</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>探测器</translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Note: Best image resolution is 24*24(pixel) and max size is 100K.</source>
        <translation>注：图片最佳分辨率为 24*24（像素），大小最大 100K。</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one icon.</source>
        <translation>请至少选择一个图标。</translation>
    </message>
    <message>
        <source>Cannot delete system image.</source>
        <translation>不能删除系统图片。</translation>
    </message>
</context>
<context>
    <name>MapIconManage</name>
    <message>
        <source>Cannot delete system image.</source>
        <translation>不能删除系统图片。</translation>
    </message>
    <message>
        <source>Up to 10 images are allowed.</source>
        <translation>最多允许 10 张图片。</translation>
    </message>
    <message>
        <source>The image size exceeds the best resolution 24*24 (pixel) and is not supported.</source>
        <translation>图片大小超出最佳分辨率 24*24（像素），不支持。</translation>
    </message>
    <message>
        <source>Failed to add image(s) (image name exceeds 64 characters): %1.</source>
        <translation>添加图片失败（图片名称超过 64 个字符）：%1。</translation>
    </message>
    <message>
        <source>Select Icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Icon file(*.jpg *.png *.bmp)</source>
        <translation>图标文件(*.jpg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>MapManageDlg</name>
    <message>
        <source>Picture Management</source>
        <translation>图片管理</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>MapPicAdd</name>
    <message>
        <source>Add Picture</source>
        <translation>添加图片</translation>
    </message>
</context>
<context>
    <name>MapPicCfg</name>
    <message>
        <source>Note: Max image resolution is 5000*5000 (pixel) and max size is  20M.</source>
        <translation>注：图片分辨率最大 5000*5000（像素），大小最大 20M。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one picture.</source>
        <translation>请至少选择一张图片。</translation>
    </message>
    <message>
        <source>Deleting the picture will also remove all the related maps. Continue?</source>
        <translation>删除图片将同时删除所有相关地图，是否继续？</translation>
    </message>
</context>
<context>
    <name>MapPicManage</name>
    <message>
        <source>Choose Map</source>
        <translation>选择地图</translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 20 M.</source>
        <translation>文件过大，请使用 20M 以内的图片。</translation>
    </message>
    <message>
        <source>Failed to add image(s) (image name exceeds 64 characters): %1.</source>
        <translation>添加图片失败（图片名称超过 64 个字符）：%1。</translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation>加载图片失败：%1。</translation>
    </message>
    <message>
        <source>map file(*.jpg *.png *.bmp)</source>
        <translation>地图文件(*.jpg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>MapPlaybackDlg</name>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
</context>
<context>
    <name>MapPointEdit</name>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Link Channel</source>
        <translation>关联通道</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>图标颜色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hot Spot Info</source>
        <translation>热点信息</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Please enter the hot spot name.</source>
        <translation>请输入热点名称。</translation>
    </message>
    <message>
        <source>Please select an icon.</source>
        <translation>请选择图标。</translation>
    </message>
</context>
<context>
    <name>MapRelation</name>
    <message>
        <source>Map Resources</source>
        <translation>地图资源</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Please select a map first.</source>
        <translation>请先选择一个地图。</translation>
    </message>
    <message>
        <source>GIS map cannot be deleted.</source>
        <translation>GIS地图不能删除。</translation>
    </message>
    <message>
        <source>Deleting the map will remove all items on it. Continue?</source>
        <translation>删除地图将同时删除其上的所有元素，是否继续？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>GIS map cannot be edited.</source>
        <translation>GIS 地图不能编辑。</translation>
    </message>
</context>
<context>
    <name>MapSelList</name>
    <message>
        <source>Play To Video Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
</context>
<context>
    <name>MapTreeWdt</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation>图片加载失败：%1。</translation>
    </message>
    <message>
        <source>Please select at least one hot zone or spot.</source>
        <translation>请至少选择一个热区或热点。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Alarm cleared successfully.</source>
        <translation>报警清除成功。</translation>
    </message>
    <message>
        <source>Please select the hot spot(s) where an alarm is being reported.</source>
        <translation>请选择正在报警的热点。</translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation>该通道未添加到任何地图。</translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation>最多允许%1路实时视频。</translation>
    </message>
    <message>
        <source>The channel already exists on the map.</source>
        <translation>该通道已在地图上。</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Up to seven layers of maps are allowed.</source>
        <translation>最多允许七层地图。</translation>
    </message>
    <message>
        <source>Please select one hot zone or spot.</source>
        <translation>请选择一个热区或热点。</translation>
    </message>
</context>
<context>
    <name>MapZoneEdit</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>图标颜色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Hot Zone</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Edit Hot Zone</source>
        <translation>编辑热区</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Please enter the hot zone name.</source>
        <translation>请输入热区名称。</translation>
    </message>
    <message>
        <source>Please enter the map name.</source>
        <translation>请输入地图名称。</translation>
    </message>
    <message>
        <source>Please select a picture.</source>
        <translation>请选择图片。</translation>
    </message>
    <message>
        <source>Please select an icon.</source>
        <translation>请选择图标。</translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation>加载图片失败：%1。</translation>
    </message>
</context>
<context>
    <name>MemberFiles</name>
    <message>
        <source>The picture lies outside the folder of the file to import.</source>
        <translation>图片不在导入文件所在的文件夹内。</translation>
    </message>
</context>
<context>
    <name>MemberImportDlg</name>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation>失败项</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Import File(*.csv)</source>
        <translation>导入文件(*.csv)</translation>
    </message>
    <message>
        <source>Importing data</source>
        <translation>正在导入数据</translation>
    </message>
    <message>
        <source>Please select the file to import.</source>
        <translation>请选择要导入的文件。</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>MemberImportWorker</name>
    <message>
        <source>The file cannot be read: it is not CSV text in UTF-8 or UTF-16.</source>
        <translation>无法读取该文件：它不是 UTF-8 或 UTF-16 编码的 CSV 文本。</translation>
    </message>
    <message>
        <source>The quoted cell that begins on line %1 is longer than %2 characters: the row ends at that line.</source>
        <translation>第 %1 行开始的带引号单元格超过 %2 个字符：该行到此为止。</translation>
    </message>
    <message>
        <source>The quote opened on line %1 is not closed: the row ends at that line.</source>
        <translation>第 %1 行开始的引号没有闭合：该行到此为止。</translation>
    </message>
</context>
<context>
    <name>MenuWdt</name>
    <message>
        <source>MenuWdt</source>
        <translation>MenuWdt</translation>
    </message>
</context>
<context>
    <name>MissingPicture</name>
    <message>
        <source>No image.</source>
        <translation>无图片。</translation>
    </message>
</context>
<context>
    <name>MixDectectionVehDetail</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Captured Info</source>
        <translation>抓拍信息</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看抓拍原图</translation>
    </message>
    <message>
        <source>Show Vehicle Photo</source>
        <translation>查看车辆照片</translation>
    </message>
</context>
<context>
    <name>MixDetectLiveFormSnapDetail</name>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Motor Vehicle Info</source>
        <translation>机动车信息</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Info</source>
        <translation>非机动车信息</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Type</source>
        <translation>非机动车类型</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Ethnicity</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
    <message>
        <source>Person Info</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
</context>
<context>
    <name>MixDetectionFace</name>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Ethnicity</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Upper Garment Style</source>
        <translation>上衣款式</translation>
    </message>
    <message>
        <source>Upper Garment Color</source>
        <translation>上衣颜色</translation>
    </message>
    <message>
        <source>Lower Garment Style</source>
        <translation>下衣款式</translation>
    </message>
    <message>
        <source>Lower Garment Color</source>
        <translation>下衣颜色</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
</context>
<context>
    <name>MixDetectionFaceWig</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
</context>
<context>
    <name>MixDetectionForm</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>儿童</translation>
    </message>
    <message>
        <source>Teenager</source>
        <translation>少年</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>青年</translation>
    </message>
    <message>
        <source>Middle Age</source>
        <translation>中年</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>老年</translation>
    </message>
    <message>
        <source>Uygur</source>
        <translation>维族</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Common Glasses</source>
        <translation>普通眼镜</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>太阳镜</translation>
    </message>
    <message>
        <source>Short Sleeve</source>
        <translation>短袖</translation>
    </message>
    <message>
        <source>Long Sleeve</source>
        <translation>长袖</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短裤</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>长裤</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>侧面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Boots</source>
        <translation>靴子</translation>
    </message>
    <message>
        <source>Ordinary Shoes</source>
        <translation>普通鞋</translation>
    </message>
    <message>
        <source>Long Hair</source>
        <translation>长发</translation>
    </message>
    <message>
        <source>Short Hair</source>
        <translation>短发</translation>
    </message>
    <message>
        <source>Handbag</source>
        <translation>手提包</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>双肩包</translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Downward</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Leftward</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>Rightward</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>3-wheel Vehicle</source>
        <translation>三轮车</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>Electric Scooter</source>
        <translation>电动车</translation>
    </message>
    <message>
        <source>2-wheel Vehicle</source>
        <translation>二轮车</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Silvery White</source>
        <translation>银白色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无色</translation>
    </message>
    <message>
        <source>Yellow&amp;Green</source>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>Gradated Green</source>
        <translation>渐变绿</translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Detection Records</source>
        <translation>检测记录</translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Pedestrian/Non-Motor Vehicle/Motor Vehicle</source>
        <translation>行人/非机动车/机动车</translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation>人脸识别</translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveFormFaceInfo</name>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Ethnicity</source>
        <translation>民族</translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveFormInfo</name>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
</context>
<context>
    <name>MixDetectionNoVehDetail</name>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Motor Vehicle Info</source>
        <translation>机动车信息</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Ethnicity</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Person Info</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Type</source>
        <translation>非机动车类型</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>MixDetectionPerson</name>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Upper Garment Style</source>
        <translation>上衣款式</translation>
    </message>
    <message>
        <source>Upper Garment Color</source>
        <translation>上衣颜色</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Lower Garment Style</source>
        <translation>下衣款式</translation>
    </message>
    <message>
        <source>Lower Garment Color</source>
        <translation>下衣颜色</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
</context>
<context>
    <name>MixDetectionPersonWig</name>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
</context>
<context>
    <name>MixDetectionRecordFrame</name>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation>查询时间不能超过一周。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
</context>
<context>
    <name>MixDetectionVehicle</name>
    <message>
        <source>Show or hide the details</source>
        <translation>显示或隐藏详情</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
</context>
<context>
    <name>MixDetectionVehicleWig</name>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
</context>
<context>
    <name>MixDetectionVideoStructForm</name>
    <message>
        <source>Search Object</source>
        <translation>查询对象</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
</context>
<context>
    <name>ModuleBtn</name>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>E-map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>LPR</source>
        <translation>车牌识别</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Screen Control</source>
        <translation>屏幕控制</translation>
    </message>
    <message>
        <source>Behavior Search</source>
        <translation>行为搜索</translation>
    </message>
    <message>
        <source>Mixed-Traffic Detection</source>
        <translation>混行检测</translation>
    </message>
    <message>
        <source>Resource ID</source>
        <translation>资源 ID</translation>
    </message>
    <message>
        <source>Operator Control</source>
        <translation>坐席控制</translation>
    </message>
    <message>
        <source>Environment Control</source>
        <translation>环境控制</translation>
    </message>
    <message>
        <source>View live video and manage live view.</source>
        <translation>查看实时视频并管理预览。</translation>
    </message>
    <message>
        <source>Search for and play back recordings.</source>
        <translation>查询并回放录像。</translation>
    </message>
    <message>
        <source>Add, edit and delete e-maps.</source>
        <translation>添加、编辑和删除电子地图。</translation>
    </message>
    <message>
        <source>Use and configure the video wall.</source>
        <translation>使用和配置电视墙。</translation>
    </message>
    <message>
        <source>Add, edit and delete views.</source>
        <translation>添加、编辑和删除视图。</translation>
    </message>
    <message>
        <source>Configure arming schedules and actions to trigger.</source>
        <translation>配置布防计划和联动动作。</translation>
    </message>
    <message>
        <source>View alarms in real time when any exception occurs.</source>
        <translation>发生异常时实时查看报警。</translation>
    </message>
    <message>
        <source>Configure PC client system parameters.</source>
        <translation>配置 PC 客户端系统参数。</translation>
    </message>
    <message>
        <source>Add, edit and delete sequence resource.</source>
        <translation>添加、编辑和删除轮巡资源。</translation>
    </message>
    <message>
        <source>Two-way audio and broadcast.</source>
        <translation>语音对讲和广播。</translation>
    </message>
    <message>
        <source>Count people that entered/left during a certain period.</source>
        <translation>统计一段时间内进入/离开的人数。</translation>
    </message>
    <message>
        <source>Add, edit, delete and configure devices.</source>
        <translation>添加、编辑、删除和配置设备。</translation>
    </message>
    <message>
        <source>Add, edit, delete and configure PC client user rights.</source>
        <translation>添加、编辑、删除和配置 PC 客户端用户权限。</translation>
    </message>
    <message>
        <source>Configure recording schedules.</source>
        <translation>配置录像计划。</translation>
    </message>
    <message>
        <source>View and export user operation logs.</source>
        <translation>查看和导出用户操作日志。</translation>
    </message>
    <message>
        <source>View VCA alarm records and alarm-triggered snapshots and videos.</source>
        <translation>查看智能分析报警记录及报警联动抓图和视频。</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>坐席</translation>
    </message>
    <message>
        <source>Live View(%1)</source>
        <translation>实时预览(%1)</translation>
    </message>
</context>
<context>
    <name>MulitLineEdit</name>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 到 %2 个字符</translation>
    </message>
</context>
<context>
    <name>MultiDownloadWindow</name>
    <message>
        <source>Recording Download</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Recording Type:</source>
        <translation>录像类型：</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By File</source>
        <translation>按文件</translation>
    </message>
    <message>
        <source>Download Speed:</source>
        <translation>下载速度：</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>常速</translation>
    </message>
    <message>
        <source>Remaining disk space:</source>
        <translation>剩余磁盘空间：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation>一次最多允许 %1 个视频通道。</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation>查询时间不能超过一周。</translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation>请选择视频通道。</translation>
    </message>
    <message>
        <source>No recording.</source>
        <translation>无录像。</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总时长</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>MyMessagBox</name>
    <message>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>NameRemarksModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>NetworkImportDlg</name>
    <message>
        <source>NetworkImportDlg</source>
        <translation>在线导入</translation>
    </message>
    <message>
        <source>Online Import</source>
        <translation>在线导入</translation>
    </message>
    <message>
        <source>Visual Programming Server IP:</source>
        <translation>可视化编程服务器IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Download Password:</source>
        <translation>下载密码：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The IP is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <source>The port cannot be empty.</source>
        <translation>端口不能为空。</translation>
    </message>
    <message>
        <source>The download password cannot be empty.</source>
        <translation>下载密码不能为空。</translation>
    </message>
    <message>
        <source>Failed to download project.</source>
        <translation>下载工程失败。</translation>
    </message>
</context>
<context>
    <name>OkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OnLineDevModelEx</name>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
</context>
<context>
    <name>OnLineDevTKModel</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Output Node</source>
        <translation>输出节点</translation>
    </message>
    <message>
        <source>Input Node</source>
        <translation>输入节点</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>OpTableViewEx</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PassengerForm</name>
    <message>
        <source>Realtime Statistics</source>
        <translation>实时统计</translation>
    </message>
    <message>
        <source>Report Statistics</source>
        <translation>报表统计</translation>
    </message>
</context>
<context>
    <name>PassengerProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>PassengerReal</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>People Remaining</source>
        <translation>滞留人数</translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>People Left</source>
        <translation>离开人数</translation>
    </message>
</context>
<context>
    <name>PassengerRealPlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>PassengerReport</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Counting Type</source>
        <translation>统计类型</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>People Left</source>
        <translation>离开人数</translation>
    </message>
    <message>
        <source>Switch to line chart</source>
        <translation>切换为折线图</translation>
    </message>
    <message>
        <source>Switch to bar chart</source>
        <translation>切换为柱状图</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>By Minute</source>
        <translation>按分钟</translation>
    </message>
    <message>
        <source>By Hour</source>
        <translation>按小时</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation>请至少选择一个视频通道。</translation>
    </message>
    <message>
        <source>The counting time should not exceed 60 time units (min/hour/day/month).</source>
        <translation>统计时间不能超过60个时间单位（分钟/小时/天/月）。</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>csv Files(*.csv)</source>
        <translation>csv 文件(*.csv)</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>People counting statistics exported successfully.</source>
        <translation>客流统计导出成功。</translation>
    </message>
</context>
<context>
    <name>PasteGuard</name>
    <message>
        <source>Enter at most %1 characters.</source>
        <translation>最多输入%1个字符。</translation>
    </message>
</context>
<context>
    <name>PatrolDlg</name>
    <message>
        <source>Sequence Resource Info</source>
        <translation>轮巡资源信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation>间隔(秒)</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter sequence resource name.</source>
        <translation>请输入轮巡资源名称。</translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed.</source>
        <translation>最多允许 %1 个视频通道。</translation>
    </message>
</context>
<context>
    <name>PatrolForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Up to %1 sequence resources are allowed.</source>
        <translation>最多允许 %1 个轮巡资源。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation>删除所选项可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>PatrolList</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Unknown channel (%1)</source>
        <translation>未知通道（%1）</translation>
    </message>
    <message>
        <source>%1 step(s) refer to channels that cannot be read; they are kept.</source>
        <translation>有 %1 个步骤引用了无法读取的通道，已保留。</translation>
    </message>
    <message>
        <source>Please select a stream type.</source>
        <translation>请选择码流类型。</translation>
    </message>
    <message>
        <source>At least one camera does not support any stream types. Please check camera settings.</source>
        <translation>至少有一台摄像机不支持任何码流类型，请检查摄像机设置。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>AutoStream</source>
        <translation>自动码流</translation>
    </message>
</context>
<context>
    <name>PatrolModelEx</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
</context>
<context>
    <name>PatrolPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>在屏幕上播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Please select one sequence resource.</source>
        <translation>请选择一个轮巡资源。</translation>
    </message>
    <message>
        <source>Up to %1 sequence resources are allowed.</source>
        <translation>最多允许 %1 个轮巡资源。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>PatrolPlanDlg</name>
    <message>
        <source>Scene Sequence Plan</source>
        <translation>场景轮巡计划</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Sequence By</source>
        <translation>轮巡方式</translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation>间隔(秒)</translation>
    </message>
    <message>
        <source>24H Plan</source>
        <translation>24 小时计划</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View Sequence Plan</source>
        <translation>视图轮巡计划</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Up to %1 Scene Num are allowed.</source>
        <translation>最多允许 %1 个场景。</translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation>请选择一项或多项。</translation>
    </message>
    <message>
        <source>Please enter the plan name.</source>
        <translation>请输入计划名称。</translation>
    </message>
    <message>
        <source>Please enter a valid start time.</source>
        <translation>请输入有效的开始时间。</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>该名称已存在。</translation>
    </message>
</context>
<context>
    <name>PatrolPlanList</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>场景名称</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Unknown item (%1)</source>
        <translation>未知项（%1）</translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation>请选择一项或多项。</translation>
    </message>
    <message>
        <source>Please select one row.</source>
        <translation>请选择一行。</translation>
    </message>
</context>
<context>
    <name>PatrolResModelEx</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>PlayBackForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation>查询时间</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Switching the source will clear current search results. Continue?</source>
        <translation>切换来源将清除当前的查询结果，是否继续？</translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation>一次最多允许 %1 个视频通道。</translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation>请选择视频通道。</translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation>您没有此操作的权限。</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation>查询时间不能超过一周。</translation>
    </message>
</context>
<context>
    <name>PlayBackTimelineForm</name>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
</context>
<context>
    <name>PlayCtrlLayout</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>PlaySelectStream</name>
    <message>
        <source>Select Stream</source>
        <translation>选择码流</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a stream.</source>
        <translation>请选择码流。</translation>
    </message>
</context>
<context>
    <name>PlaybackCustomTag</name>
    <message>
        <source>Tag time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Please enter the tag name.</source>
        <translation>请输入标签名称。</translation>
    </message>
</context>
<context>
    <name>PlaybackLockDetail</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>A maximum of 24 hours is allowed.</source>
        <translation>最长允许 24 小时。</translation>
    </message>
    <message>
        <source>The minimum recording length is 10 seconds.</source>
        <translation>录像最短为 10 秒。</translation>
    </message>
</context>
<context>
    <name>PlaybackLockFile</name>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>The recording will no longer be protected and may be overwritten. Unlock it?</source>
        <translation>解锁后录像将不再受保护，可能被覆盖。是否解锁？</translation>
    </message>
</context>
<context>
    <name>PlaybackPlayctrl</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Default Tag</source>
        <translation>默认标签</translation>
    </message>
    <message>
        <source>Custom Tag</source>
        <translation>自定义标签</translation>
    </message>
    <message>
        <source>Motion Detection: Full Screen</source>
        <translation>移动侦测：全屏</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Rewind 30s</source>
        <translation>后退 30 秒</translation>
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation>单帧后退</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Forward 30s</source>
        <translation>前进 30 秒</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>Normal Playback</source>
        <translation>普通回放</translation>
    </message>
    <message>
        <source>Stop Locking</source>
        <translation>停止锁定</translation>
    </message>
    <message>
        <source>Start Locking</source>
        <translation>开始锁定</translation>
    </message>
    <message>
        <source>Motion Detection: Finish Drawing</source>
        <translation>移动侦测：完成绘制</translation>
    </message>
    <message>
        <source>Motion Detection: Draw Area</source>
        <translation>移动侦测：绘制区域</translation>
    </message>
</context>
<context>
    <name>PlaybackRightPanel</name>
    <message>
        <source>Recordings</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation>提前开始(秒)</translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation>延后结束(秒)</translation>
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation>已锁定录像</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Enter Keywords</source>
        <translation>请输入关键字</translation>
    </message>
</context>
<context>
    <name>PlaybackTagView</name>
    <message>
        <source>Please select a tag.</source>
        <translation>请选择标签。</translation>
    </message>
</context>
<context>
    <name>PopInfo</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>View Task</source>
        <translation>查看任务</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1（%2）。</translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation>操作成功。</translation>
    </message>
</context>
<context>
    <name>PrivilegeModel</name>
    <message>
        <source>User Permissions</source>
        <translation>用户权限</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>不可见</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Controllable</source>
        <translation>可控</translation>
    </message>
    <message>
        <source>Fully Controllable</source>
        <translation>完全控制</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>QuickRangeButtons</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近3天</translation>
    </message>
</context>
<context>
    <name>RcdTypeComboBox</name>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>声音侦测</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation>越界侦测</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>区域入侵</translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation>虚焦侦测</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>场景变更</translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation>物品拿取</translation>
    </message>
    <message>
        <source>Normal Recording Playback</source>
        <translation>常规录像回放</translation>
    </message>
    <message>
        <source>Smart Recording Playback</source>
        <translation>智能录像回放</translation>
    </message>
    <message>
        <source>Event Recording Playback</source>
        <translation>事件录像回放</translation>
    </message>
    <message>
        <source>VCA Recording Playback</source>
        <translation>智能分析录像回放</translation>
    </message>
</context>
<context>
    <name>RecPlanCopyTo</name>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation>请选择一条记录。</translation>
    </message>
</context>
<context>
    <name>RecPlanEdit</name>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>编辑模板</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Enable Plan</source>
        <translation>启用计划</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>模板 %1</translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation>录像计划已更改，是否保存设置？</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>The date already exists.</source>
        <translation>该日期已存在。</translation>
    </message>
</context>
<context>
    <name>RecPlanForm</name>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>存储容量</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation>录像计划已更改，是否保存设置？</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Copying the recording schedule: %1 of %2 cameras done.</source>
        <translation>正在复制录像计划：已完成 %1 / %2 台摄像机。</translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation>结果：成功 %1 个，失败 %2 个。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
</context>
<context>
    <name>RecPlanTableViewEx</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>A maximum of 8 time periods is allowed.</source>
        <translation>最多允许 8 个时间段。</translation>
    </message>
    <message>
        <source>Please select related patrol resource for %1.</source>
        <translation>请为 %1 选择相关的轮巡资源。</translation>
    </message>
</context>
<context>
    <name>RecPlanTemplateRename</name>
    <message>
        <source>Rename Template</source>
        <translation>重命名模板</translation>
    </message>
    <message>
        <source>Please enter a template name.</source>
        <translation>请输入模板名称。</translation>
    </message>
</context>
<context>
    <name>RecPlanTimeSection</name>
    <message>
        <source>Copy To:</source>
        <translation>复制到：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The start time of the %1 time period should be earlier than the end time.</source>
        <translation>第 %1 个时间段的开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The %1 time period and the %2 time period overlap.</source>
        <translation>第 %1 个时间段与第 %2 个时间段重叠。</translation>
    </message>
</context>
<context>
    <name>RecordCut</name>
    <message>
        <source>Clip</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常速</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>下载速度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation>结果：成功 %1 个，失败 %2 个。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Download Recording</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>By File</source>
        <translation>按文件</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Tag</source>
        <translation>按标签</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>按锁定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>下载速度</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>常速</translation>
    </message>
    <message>
        <source>Remaining disk space</source>
        <translation>剩余磁盘空间</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总时长</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation>提前开始(秒)</translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation>延后结束(秒)</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>RecordDownloadDelegate</name>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>No Recording</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
</context>
<context>
    <name>ReimportForm</name>
    <message>
        <source>ReimportForm</source>
        <translation>ReimportForm</translation>
    </message>
</context>
<context>
    <name>ReloginMessageBox</name>
    <message>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ResOrderForm</name>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Network Keyboard</source>
        <translation>网络键盘</translation>
    </message>
</context>
<context>
    <name>RoleModel</name>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>ScenePlanPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No scenes in the plan. Continue?</source>
        <translation>计划中没有场景，是否继续？</translation>
    </message>
    <message>
        <source>Failed to start scene sequence.</source>
        <translation>启动场景轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to stop scene sequence.</source>
        <translation>停止场景轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to pause scene sequence.</source>
        <translation>暂停场景轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to resume scene sequence.</source>
        <translation>恢复场景轮巡失败。</translation>
    </message>
    <message>
        <source>Scene sequence is already started.</source>
        <translation>场景轮巡已启动。</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>No more scene sequence plans allowed.</source>
        <translation>场景轮巡计划数量已达上限。</translation>
    </message>
    <message>
        <source>Cannot edit a scene sequence that is in use.</source>
        <translation>不能编辑正在使用的场景轮巡。</translation>
    </message>
    <message>
        <source>Cannot delete a scene sequence that is in use.</source>
        <translation>不能删除正在使用的场景轮巡。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>SearchEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation>请输入关键字</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SearchEditBox</name>
    <message>
        <source>Enter Keywords</source>
        <translation>请输入关键字</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation>请输入关键字</translation>
    </message>
</context>
<context>
    <name>SelectedListPanel</name>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>View Sequence</source>
        <translation>视图轮巡</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Pre-arranged Planning</source>
        <translation>预案</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Scene Sequence</source>
        <translation>场景轮巡</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>SidebarItem</name>
    <message>
        <source>SidebarItem</source>
        <translation>SidebarItem</translation>
    </message>
</context>
<context>
    <name>SoundTextEdit</name>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation>%1到%2个字符，不能包含%3</translation>
    </message>
</context>
<context>
    <name>SourceNoticesDlg</name>
    <message>
        <source>Open-Source Notices</source>
        <translation>开源声明</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later). It is distributed WITHOUT ANY WARRANTY. The licence&apos;s text is in %1.</source>
        <translation>本程序是自由软件：你可以按自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由你选择）任何更新的版本（GPL-3.0-or-later）再发布和修改它。本程序不提供任何担保。许可证全文见 %1。</translation>
    </message>
    <message>
        <source>It uses the libraries, data and fonts below, each under its own licence. Their complete copyright and licence texts are in %1.</source>
        <translation>本程序使用下列库、数据和字体，各自遵循其许可证。完整的版权和许可证文本见 %1。</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>user interface, settings, database access, networking, sound and speech</source>
        <translation>界面、设置、数据库访问、网络、声音和语音</translation>
    </message>
    <message>
        <source>the central-control page and the geographic map</source>
        <translation>中控页面和地理地图</translation>
    </message>
    <message>
        <source>reading, decoding and writing video files</source>
        <translation>读取、解码和写入录像文件</translation>
    </message>
    <message>
        <source>the H.264 encoder of the video files</source>
        <translation>录像文件的 H.264 编码器</translation>
    </message>
    <message>
        <source>the database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>encryption of stored secrets and password hashes</source>
        <translation>存储密钥的加密和密码哈希</translation>
    </message>
    <message>
        <source>the sealing key in the user&apos;s keyring</source>
        <translation>用户密钥环中的封存密钥</translation>
    </message>
    <message>
        <source>zip archives: the central-control project, configuration export and import, crash information</source>
        <translation>zip 压缩包：中控工程、配置导出和导入、崩溃信息</translation>
    </message>
    <message>
        <source>compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>digests of stored pictures; encrypted connections through Qt</source>
        <translation>存储图片的摘要；经 Qt 的加密连接</translation>
    </message>
    <message>
        <source>decoding JPEG pictures at a reduced scale</source>
        <translation>按缩小比例解码 JPEG 图片</translation>
    </message>
    <message>
        <source>faces in pictures</source>
        <translation>图片中的人脸</translation>
    </message>
    <message>
        <source>look-alike letters of document numbers and plates</source>
        <translation>证件号码和车牌中的形近字符</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>spoken alarm texts (loaded by Qt Speech)</source>
        <translation>报警语音播报（由 Qt Speech 加载）</translation>
    </message>
    <message>
        <source>alarm sounds (loaded by Qt Multimedia)</source>
        <translation>报警声音（由 Qt Multimedia 加载）</translation>
    </message>
    <message>
        <source>idle time of the X display</source>
        <translation>X 显示的空闲时间</translation>
    </message>
    <message>
        <source>the geographic map</source>
        <translation>地理地图</translation>
    </message>
    <message>
        <source>the geographic map&apos;s base layer</source>
        <translation>地理地图的底图图层</translation>
    </message>
    <message>
        <source>the geographic map&apos;s land outline</source>
        <translation>地理地图的陆地轮廓</translation>
    </message>
    <message>
        <source>pinyin order of names</source>
        <translation>名称的拼音排序</translation>
    </message>
    <message>
        <source>font subsets embedded in %1 and %2</source>
        <translation>嵌入 %1 和 %2 的字体子集</translation>
    </message>
</context>
<context>
    <name>StatusWindowTK</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>SuperExportThread</name>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>导出完成。</translation>
    </message>
</context>
<context>
    <name>SysConfigAlarm</name>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Enable Alarm Sound</source>
        <translation>启用报警声音</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>语音播报</translation>
    </message>
    <message>
        <source>Local Sound</source>
        <translation>本地声音</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Stop Playback After(s)</source>
        <translation>报警后回放(秒)</translation>
    </message>
    <message>
        <source>Start Playback Before(s)</source>
        <translation>报警前回放(秒)</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Tampering Alarm</source>
        <translation>遮挡报警</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他报警</translation>
    </message>
    <message>
        <source>Repeat Times</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation>选择音频文件</translation>
    </message>
    <message>
        <source>Audio Files(*.wav)</source>
        <translation>音频文件(*.wav)</translation>
    </message>
</context>
<context>
    <name>SysConfigAudio</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Audio Compression</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>Sampling Rate(KHz)</source>
        <translation>采样率(KHz)</translation>
    </message>
</context>
<context>
    <name>SysConfigDlg</name>
    <message>
        <source>Client Configuration</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>音视频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>All Settings</source>
        <translation>全部设置</translation>
    </message>
</context>
<context>
    <name>SysConfigLog</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60天</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Save Operation Log For</source>
        <translation>操作日志保存时间</translation>
    </message>
    <message>
        <source>Save Alarm Log For</source>
        <translation>报警日志保存时间</translation>
    </message>
</context>
<context>
    <name>SysConfigMail</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Recipient1</source>
        <translation>收件人1</translation>
    </message>
    <message>
        <source>Recipient2</source>
        <translation>收件人2</translation>
    </message>
    <message>
        <source>Recipient3</source>
        <translation>收件人3</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>发送测试邮件</translation>
    </message>
    <message>
        <source>1 to 32 characters: letters (a-z, A-Z), digits (0-9), dots (.), hyphens (-) and colons (:).</source>
        <translation>1到32个字符：字母（a-z、A-Z）、数字（0-9）、点（.）、连字符（-）和冒号（:）。</translation>
    </message>
    <message>
        <source>Up to 32 characters: an e-mail address with one at sign (@) and no spaces.</source>
        <translation>最多32个字符：含一个@符号且不含空格的电子邮箱地址。</translation>
    </message>
    <message>
        <source>Enable TLS/SSL</source>
        <translation>启用TLS/SSL</translation>
    </message>
    <message>
        <source>Enable Server Authentication</source>
        <translation>启用服务器认证</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535.</source>
        <translation>请输入1到65535之间的端口。</translation>
    </message>
    <message>
        <source>Please enter the SMTP server address.</source>
        <translation>请输入SMTP服务器地址。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Please enter the recipient&apos;s address.</source>
        <translation>请输入收件人地址。</translation>
    </message>
    <message>
        <source>This is a test mail.</source>
        <translation>这是一封测试邮件。</translation>
    </message>
    <message>
        <source>Successfully sent mail to [%1].</source>
        <translation>发送邮件到[%1]成功。</translation>
    </message>
    <message>
        <source>Failed to send mail to [%1].(%2)</source>
        <translation>发送邮件到[%1]失败。(%2)</translation>
    </message>
</context>
<context>
    <name>SysConfigPage</name>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation>路径过长，请重新选择。</translation>
    </message>
    <message>
        <source>Equal sign (=) and comma (,) are not allowed in the path.</source>
        <translation>路径中不允许包含等号（=）和逗号（,）。</translation>
    </message>
    <message>
        <source>System configurations saved successfully.</source>
        <translation>系统配置保存成功。</translation>
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation>客户端配置保存成功。</translation>
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation>系统配置保存失败。</translation>
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation>客户端配置保存失败。</translation>
    </message>
    <message>
        <source>Failed to read client configurations.</source>
        <translation>读取客户端配置失败。</translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation>确定恢复默认值吗？</translation>
    </message>
</context>
<context>
    <name>SysConfigPic</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Snapshot Mode</source>
        <translation>抓图模式</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Continuous Snapshot Interval</source>
        <translation>连续抓图间隔</translation>
    </message>
    <message>
        <source>%1 pcs</source>
        <translation>%1张</translation>
    </message>
    <message>
        <source>Continuous Snapshots</source>
        <translation>连续抓图张数</translation>
    </message>
    <message>
        <source>Snapshot Format</source>
        <translation>抓图格式</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Image Save Path</source>
        <translation>图片保存路径</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>SysConfigRec</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Local Recording Format</source>
        <translation>本地录像格式</translation>
    </message>
    <message>
        <source>Downloaded Recording Format</source>
        <translation>下载录像格式</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Local Recording Path</source>
        <translation>本地录像路径</translation>
    </message>
    <message>
        <source>Downloaded Recording Path</source>
        <translation>下载录像路径</translation>
    </message>
</context>
<context>
    <name>SysConfigSecurity</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Auto-lock client if no mouse or keyboard action after </source>
        <translation>无鼠标或键盘操作时自动锁定客户端，时长 </translation>
    </message>
    <message>
        <source>1 to 60</source>
        <translation>1到60</translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>请输入%1到%2之间的数字。</translation>
    </message>
</context>
<context>
    <name>SysConfigService</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Enable Auto Time Sync</source>
        <translation>启用自动校时</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1小时</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2小时</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4小时</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8小时</translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation>12小时</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24小时</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation>设备将与本机时间同步，是否继续？</translation>
    </message>
</context>
<context>
    <name>SysConfigStart</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Enable Auto Login to %1</source>
        <translation>启用自动登录%1</translation>
    </message>
    <message>
        <source>Enable Auto Login to Windows</source>
        <translation>启用自动登录Windows</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
</context>
<context>
    <name>SysConfigVideo</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Real Time Priority</source>
        <translation>实时性优先</translation>
    </message>
    <message>
        <source>Fluency Priority</source>
        <translation>流畅性优先</translation>
    </message>
    <message>
        <source>Ultra-Low Delay</source>
        <translation>超低延时</translation>
    </message>
    <message>
        <source>Processing Mode</source>
        <translation>处理模式</translation>
    </message>
    <message>
        <source>Adapt to Screen Layout</source>
        <translation>自适应画面分割</translation>
    </message>
    <message>
        <source>Use Default Stream Type</source>
        <translation>使用默认码流类型</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高画质</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>普通画质</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Stream Transmission Protocol</source>
        <translation>取流协议</translation>
    </message>
    <message>
        <source>Forwarding First</source>
        <translation>转发优先</translation>
    </message>
    <message>
        <source>Direct Connection First</source>
        <translation>直连优先</translation>
    </message>
    <message>
        <source>Stream Transmission Policy</source>
        <translation>取流策略</translation>
    </message>
    <message>
        <source>Play Main Stream in Maximized Live View Window</source>
        <translation>预览窗口最大化时播放主码流</translation>
    </message>
    <message>
        <source>Enable Short PTZ Control</source>
        <translation>启用短按云台控制</translation>
    </message>
    <message>
        <source>Enable VCA Rule</source>
        <translation>启用智能规则</translation>
    </message>
    <message>
        <source>Enable GPU Mode</source>
        <translation>启用GPU模式</translation>
    </message>
    <message>
        <source>Note: The changed Display Mode takes effect after the program restarts.</source>
        <translation>注意：显示模式修改后需重启程序生效。</translation>
    </message>
    <message>
        <source>GPU mode is not supported by the computer.</source>
        <translation>本机不支持GPU模式。</translation>
    </message>
</context>
<context>
    <name>TKSysConfigDlg</name>
    <message>
        <source>Client Config</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Wall Client</source>
        <translation>上墙客户端</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Selected window always on top</source>
        <translation>选中窗口始终置顶</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Use Default Stream Type</source>
        <translation>使用默认码流类型</translation>
    </message>
    <message>
        <source>Adapt to Screen Layout</source>
        <translation>根据画面布局自适应</translation>
    </message>
    <message>
        <source>Preview Stream Transmission Protocol</source>
        <translation>预览码流传输协议</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>三码流</translation>
    </message>
    <message>
        <source>Failed to read client configurations.</source>
        <translation>读取客户端配置失败。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Save config failed.</source>
        <translation>保存配置失败。</translation>
    </message>
</context>
<context>
    <name>TKWallInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>GH Video Wall</source>
        <translation>GH电视墙</translation>
    </message>
</context>
<context>
    <name>TableRowDataOsd</name>
    <message>
        <source>&lt;Custom&gt;</source>
        <translation>&lt;自定义&gt;</translation>
    </message>
    <message>
        <source>&lt;Date &amp; Time&gt;</source>
        <translation>&lt;日期和时间&gt;</translation>
    </message>
    <message>
        <source>&lt;PTZ Controller&gt;</source>
        <translation>&lt;云台控制器&gt;</translation>
    </message>
    <message>
        <source>&lt;PTZ Coordinates&gt;</source>
        <translation>&lt;云台坐标&gt;</translation>
    </message>
    <message>
        <source>&lt;Patrol&gt;</source>
        <translation>&lt;巡航&gt;</translation>
    </message>
    <message>
        <source>&lt;Zoom&gt;</source>
        <translation>&lt;变倍&gt;</translation>
    </message>
    <message>
        <source>&lt;Preset&gt;</source>
        <translation>&lt;预置点&gt;</translation>
    </message>
    <message>
        <source>&lt;Alarm&gt;</source>
        <translation>&lt;报警&gt;</translation>
    </message>
    <message>
        <source>&lt;Encode&gt;</source>
        <translation>&lt;编码&gt;</translation>
    </message>
    <message>
        <source>&lt;Serial Port&gt;</source>
        <translation>&lt;串口&gt;</translation>
    </message>
    <message>
        <source>&lt;Direction&gt;</source>
        <translation>&lt;方向&gt;</translation>
    </message>
    <message>
        <source>&lt;Name&gt;</source>
        <translation>&lt;名称&gt;</translation>
    </message>
    <message>
        <source>&lt;Debug&gt;</source>
        <translation>&lt;调试&gt;</translation>
    </message>
    <message>
        <source>&lt;People Counting&gt;</source>
        <translation>&lt;人数统计&gt;</translation>
    </message>
    <message>
        <source>&lt;Network Port&gt;</source>
        <translation>&lt;网络端口&gt;</translation>
    </message>
    <message>
        <source>&lt;Time&gt;</source>
        <translation>&lt;时间&gt;</translation>
    </message>
    <message>
        <source>&lt;Date&gt;</source>
        <translation>&lt;日期&gt;</translation>
    </message>
    <message>
        <source>&lt;Smart Content&gt;</source>
        <translation>&lt;智能内容&gt;</translation>
    </message>
    <message>
        <source>&lt;Battery&gt;</source>
        <translation>&lt;电池&gt;</translation>
    </message>
    <message>
        <source>&lt;Scroll OSD&gt;</source>
        <translation>&lt;滚动 OSD&gt;</translation>
    </message>
    <message>
        <source>&lt;Picture Overlay&gt;</source>
        <translation>&lt;图片叠加&gt;</translation>
    </message>
    <message>
        <source>&lt;Vehicle Flow&gt;</source>
        <translation>&lt;机动车流量&gt;</translation>
    </message>
    <message>
        <source>&lt;Non-Vehicle Flow&gt;</source>
        <translation>&lt;非机动车流量&gt;</translation>
    </message>
    <message>
        <source>&lt;Pedestrian Flow&gt;</source>
        <translation>&lt;行人流量&gt;</translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation>区域%1</translation>
    </message>
</context>
<context>
    <name>TaskConInfoModelEx</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>TaskConInfoTableView</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>布控</translation>
    </message>
</context>
<context>
    <name>TaskConInfoViewDelegate</name>
    <message>
        <source>Active</source>
        <translation>已布控</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未布控</translation>
    </message>
</context>
<context>
    <name>TaskResultInfoModelEx</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Task Management</source>
        <translation>任务管理</translation>
    </message>
    <message>
        <source>Batch Configuration</source>
        <translation>批量配置</translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Clear Finished Tasks</source>
        <translation>清除已完成任务</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Started to configure recording schedules.</source>
        <translation>已开始配置录像计划。</translation>
    </message>
    <message>
        <source>Recording download(%1) completed.</source>
        <translation>录像下载(%1)已完成。</translation>
    </message>
    <message>
        <source>Recording download(%1) stopped.</source>
        <translation>录像下载(%1)已停止。</translation>
    </message>
    <message>
        <source>A recording download task is created(%1).</source>
        <translation>已创建录像下载任务(%1)。</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <source>Failed to open.</source>
        <translation>打开失败。</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>No program is set to open this file.</source>
        <translation>没有设置打开此文件的程序。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>TemplateDlg</name>
    <message>
        <source>Template Info</source>
        <translation>模板信息</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation>录像计划已更改，是否保存设置？</translation>
    </message>
</context>
<context>
    <name>TimeSection</name>
    <message>
        <source>Enter a number from 0 to %1.</source>
        <translation>请输入0到%1之间的数字。</translation>
    </message>
</context>
<context>
    <name>TreeItemDelegate</name>
    <message>
        <source>Invisible</source>
        <translation>不可见</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Controllable</source>
        <translation>可控</translation>
    </message>
    <message>
        <source>Fully Controllable</source>
        <translation>完全控制</translation>
    </message>
</context>
<context>
    <name>TxtErrCode</name>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>参数无效。</translation>
    </message>
    <message>
        <source>System failed.</source>
        <translation>系统失败。</translation>
    </message>
    <message>
        <source>Function not supported.</source>
        <translation>不支持该功能。</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>I/O failed.</source>
        <translation>I/O 失败。</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>Object not found.</source>
        <translation>未找到对象。</translation>
    </message>
    <message>
        <source>Timeout.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <source>Not match.</source>
        <translation>不匹配。</translation>
    </message>
    <message>
        <source>The task is being processed.</source>
        <translation>任务正在处理中。</translation>
    </message>
    <message>
        <source>Each process allows only one user to log in.</source>
        <translation>每个进程只允许一个用户登录。</translation>
    </message>
    <message>
        <source>Server busy.</source>
        <translation>服务器忙。</translation>
    </message>
    <message>
        <source>Range exceeded.</source>
        <translation>超出范围。</translation>
    </message>
    <message>
        <source>Storage in MJPEG and JPEG format is not supported. Please check the video compression format.</source>
        <translation>不支持以 MJPEG 和 JPEG 格式存储，请检查视频压缩格式。</translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation>通道数量已达上限。</translation>
    </message>
    <message>
        <source>Please select one video channel.</source>
        <translation>请选择一个视频通道。</translation>
    </message>
    <message>
        <source>No more decoding channels are allowed.</source>
        <translation>解码通道数量已达上限。</translation>
    </message>
    <message>
        <source>No more devices are allowed.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Please make sure a USB storage device is connected and the storage path is correct.</source>
        <translation>请确认已连接 USB 存储设备且存储路径正确。</translation>
    </message>
    <message>
        <source>Failed to connect to database.</source>
        <translation>连接数据库失败。</translation>
    </message>
    <message>
        <source>Failed to operate database.</source>
        <translation>操作数据库失败。</translation>
    </message>
    <message>
        <source>Auto submitting mode.</source>
        <translation>自动提交模式。</translation>
    </message>
    <message>
        <source>Database operation exception.</source>
        <translation>数据库操作异常。</translation>
    </message>
    <message>
        <source>SDK initialization failed.</source>
        <translation>SDK 初始化失败。</translation>
    </message>
    <message>
        <source>Failed to call SOAP.</source>
        <translation>调用 SOAP 失败。</translation>
    </message>
    <message>
        <source>Invalid device capability format.</source>
        <translation>设备能力格式无效。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接……</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已断开连接。</translation>
    </message>
    <message>
        <source>Invalid device serial code.</source>
        <translation>设备序列码无效。</translation>
    </message>
    <message>
        <source>Device serial code expired.</source>
        <translation>设备序列码已过期。</translation>
    </message>
    <message>
        <source>Incorrect device password.</source>
        <translation>设备密码错误。</translation>
    </message>
    <message>
        <source>Device IP conflict.</source>
        <translation>设备 IP 冲突。</translation>
    </message>
    <message>
        <source>Configuration not modified.</source>
        <translation>配置未修改。</translation>
    </message>
    <message>
        <source>Server mode.</source>
        <translation>服务器模式。</translation>
    </message>
    <message>
        <source>The content of the protocol is invalid.</source>
        <translation>协议内容无效。</translation>
    </message>
    <message>
        <source>The preset does not exist.</source>
        <translation>预置点不存在。</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>摄像机不存在。</translation>
    </message>
    <message>
        <source>Camera offline.</source>
        <translation>摄像机离线。</translation>
    </message>
    <message>
        <source>The camera is not a PTZ camera and you cannot add a preset.</source>
        <translation>该摄像机不是云台摄像机，不能添加预置点。</translation>
    </message>
    <message>
        <source>Bandwidth not enough.</source>
        <translation>带宽不足。</translation>
    </message>
    <message>
        <source>The user is offline.</source>
        <translation>用户已离线。</translation>
    </message>
    <message>
        <source>Encoding capability not supported.</source>
        <translation>不支持该编码能力。</translation>
    </message>
    <message>
        <source>You do not have device or operate permission.</source>
        <translation>您没有设备或操作权限。</translation>
    </message>
    <message>
        <source>The view name already exists.</source>
        <translation>该视图名称已存在。</translation>
    </message>
    <message>
        <source>The emap name already exists.</source>
        <translation>该电子地图名称已存在。</translation>
    </message>
    <message>
        <source>The hot spot name already exists.</source>
        <translation>该热点名称已存在。</translation>
    </message>
    <message>
        <source>The hot zone name already exists.</source>
        <translation>该热区名称已存在。</translation>
    </message>
    <message>
        <source>The device name already exists.</source>
        <translation>该设备名称已存在。</translation>
    </message>
    <message>
        <source>The IP address already exists.</source>
        <translation>该 IP 地址已存在。</translation>
    </message>
    <message>
        <source>The device has been deleted.</source>
        <translation>设备已被删除。</translation>
    </message>
    <message>
        <source>Network error, Cannot connect to the device.</source>
        <translation>网络错误，无法连接到设备。</translation>
    </message>
    <message>
        <source>The device name has already been registered.</source>
        <translation>该设备名称已被注册。</translation>
    </message>
    <message>
        <source>The register code does not exist.</source>
        <translation>注册码不存在。</translation>
    </message>
    <message>
        <source>The device has already been registered.</source>
        <translation>该设备已被注册。</translation>
    </message>
    <message>
        <source>The device has not been registered.</source>
        <translation>该设备尚未注册。</translation>
    </message>
    <message>
        <source>Failed to connect to the SMTP server. Please check server settings.</source>
        <translation>连接 SMTP 服务器失败，请检查服务器设置。</translation>
    </message>
    <message>
        <source>Failed to authenticate on the SMTP server. Please check the username or password.</source>
        <translation>SMTP 服务器认证失败，请检查用户名或密码。</translation>
    </message>
    <message>
        <source>Failed to send the email. Please check the recipient&apos;s address.</source>
        <translation>发送邮件失败，请检查收件人地址。</translation>
    </message>
    <message>
        <source>The decoding channel is already in use.</source>
        <translation>该解码通道已在使用中。</translation>
    </message>
    <message>
        <source>Channel occupied.</source>
        <translation>通道已被占用。</translation>
    </message>
    <message>
        <source>Failed to set layout.</source>
        <translation>设置布局失败。</translation>
    </message>
    <message>
        <source>Channel is not bound.</source>
        <translation>通道未绑定。</translation>
    </message>
    <message>
        <source>Cascade splice not supported.</source>
        <translation>不支持级联拼接。</translation>
    </message>
    <message>
        <source>Failed to set splice.</source>
        <translation>设置拼接失败。</translation>
    </message>
    <message>
        <source>Cannot share with yourself.</source>
        <translation>不能与自己共享。</translation>
    </message>
    <message>
        <source>Invalid keyboard number for the camera.</source>
        <translation>摄像机的键盘编号无效。</translation>
    </message>
    <message>
        <source>Invalid keyboard number for the decoder.</source>
        <translation>解码器的键盘编号无效。</translation>
    </message>
    <message>
        <source>Invalid keyboard number for the window.</source>
        <translation>窗口的键盘编号无效。</translation>
    </message>
    <message>
        <source>Invalid window number. </source>
        <translation>窗口编号无效。 </translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Decoding device offline.</source>
        <translation>解码设备离线。</translation>
    </message>
    <message>
        <source>User has been locked.</source>
        <translation>用户已被锁定。</translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation>当前时段不允许登录，请联系管理员。</translation>
    </message>
    <message>
        <source>Login failed. Please change the password into a strong one locally and try again.</source>
        <translation>登录失败，请在本地将密码修改为强密码后重试。</translation>
    </message>
    <message>
        <source>Login failed. Please contact admin to set a strong password and then try again.</source>
        <translation>登录失败，请联系管理员设置强密码后重试。</translation>
    </message>
    <message>
        <source>Your IP address is on the blacklist. Please contact admin.</source>
        <translation>您的 IP 地址在黑名单中，请联系管理员。</translation>
    </message>
    <message>
        <source>The number of images reached the upper limit.</source>
        <translation>图片数量已达上限。</translation>
    </message>
    <message>
        <source>The root map already exists.</source>
        <translation>根地图已存在。</translation>
    </message>
    <message>
        <source>Register code already exists.</source>
        <translation>注册码已存在。</translation>
    </message>
    <message>
        <source>Failed to export.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>The cache queue is full.</source>
        <translation>缓存队列已满。</translation>
    </message>
    <message>
        <source>Recording saved.</source>
        <translation>录像已保存。</translation>
    </message>
    <message>
        <source>Recording already opened.</source>
        <translation>录像已打开。</translation>
    </message>
    <message>
        <source>The snapshot format is not supported.</source>
        <translation>不支持该抓图格式。</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <source>Single snapshot failed.</source>
        <translation>单张抓图失败。</translation>
    </message>
    <message>
        <source>Playback ended abnormally.</source>
        <translation>回放异常结束。</translation>
    </message>
    <message>
        <source>Playback ended.</source>
        <translation>回放结束。</translation>
    </message>
    <message>
        <source>No more playback/download allowed.</source>
        <translation>回放/下载数量已达上限。</translation>
    </message>
    <message>
        <source>The device does not support smart playback.</source>
        <translation>该设备不支持智能回放。</translation>
    </message>
    <message>
        <source>The person does not exist.</source>
        <translation>该人员不存在。</translation>
    </message>
    <message>
        <source>The person already exists.</source>
        <translation>该人员已存在。</translation>
    </message>
    <message>
        <source>The card already exists.</source>
        <translation>该卡已存在。</translation>
    </message>
    <message>
        <source>The card does not exist.</source>
        <translation>该卡不存在。</translation>
    </message>
    <message>
        <source>The number of cards reached the upper limit.</source>
        <translation>卡数量已达上限。</translation>
    </message>
    <message>
        <source>The permission group has been assigned and cannot be deleted.</source>
        <translation>该权限组已被分配，不能删除。</translation>
    </message>
    <message>
        <source>The visitor is already on the blacklist.</source>
        <translation>该访客已在黑名单中。</translation>
    </message>
    <message>
        <source>The visitor is on the blacklist and cannot be added.</source>
        <translation>该访客在黑名单中，不能添加。</translation>
    </message>
    <message>
        <source>Alarm-triggered video is playing on video wall.</source>
        <translation>报警联动视频正在电视墙上播放。</translation>
    </message>
    <message>
        <source>Switching video wall scene.</source>
        <translation>正在切换电视墙场景。</translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation>场景数量已达上限。</translation>
    </message>
    <message>
        <source>Sequence resource is playing on video wall.</source>
        <translation>轮巡资源正在电视墙上播放。</translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation>请先开窗。</translation>
    </message>
    <message>
        <source>Failure. Too many windows overlap.</source>
        <translation>失败，重叠的窗口过多。</translation>
    </message>
    <message>
        <source>You are using a temporary password. Please change it on the Web client first.</source>
        <translation>您正在使用临时密码，请先在 Web 客户端修改密码。</translation>
    </message>
    <message>
        <source>Temporary password is usable on LAN only.</source>
        <translation>临时密码仅可在局域网内使用。</translation>
    </message>
    <message>
        <source>The image size exceeded the upper limit.</source>
        <translation>图片大小超过上限。</translation>
    </message>
    <message>
        <source>Failed to load the image.</source>
        <translation>加载图片失败。</translation>
    </message>
    <message>
        <source>No member in this face library.</source>
        <translation>该人脸库中没有成员。</translation>
    </message>
    <message>
        <source>No more libraries allowed.</source>
        <translation>人脸库数量已达上限。</translation>
    </message>
    <message>
        <source>No more monitoring tasks allowed.</source>
        <translation>布控任务数量已达上限。</translation>
    </message>
    <message>
        <source>No more members allowed in this library.</source>
        <translation>该库的成员数量已达上限。</translation>
    </message>
    <message>
        <source>Empty ID number.</source>
        <translation>证件号码为空。</translation>
    </message>
    <message>
        <source>The ID number already exists.</source>
        <translation>该证件号码已存在。</translation>
    </message>
    <message>
        <source>The versions of face recognition algorithm do not match.</source>
        <translation>人脸识别算法版本不匹配。</translation>
    </message>
    <message>
        <source>The face library is in use by a monitoring task.</source>
        <translation>该人脸库正被布控任务使用。</translation>
    </message>
    <message>
        <source>The camera is in use by a monitoring task.</source>
        <translation>该摄像机正被布控任务使用。</translation>
    </message>
    <message>
        <source>GA/T1400 offline.</source>
        <translation>GA/T1400 离线。</translation>
    </message>
    <message>
        <source>A monitoring task is being activated on another client. Please try again later.</source>
        <translation>另一客户端正在启用布控任务，请稍后重试。</translation>
    </message>
    <message>
        <source>The selected monitoring device is already in use.</source>
        <translation>所选布控设备已在使用中。</translation>
    </message>
    <message>
        <source>The number of face libraries has reached the upper limit on the selected monitoring device.</source>
        <translation>所选布控设备上的人脸库数量已达上限。</translation>
    </message>
    <message>
        <source>The number of faces has reached the upper limit on the selected monitoring device.</source>
        <translation>所选布控设备上的人脸数量已达上限。</translation>
    </message>
    <message>
        <source>The smart bar is not in position on the selected device.</source>
        <translation>所选设备上的智能棒不在位。</translation>
    </message>
    <message>
        <source>Not connected to the selected device&apos;s Video&amp;Image Database.</source>
        <translation>未连接到所选设备的视频&amp;图像数据库。</translation>
    </message>
    <message>
        <source>Face monitoring task not exist.</source>
        <translation>人脸布控任务不存在。</translation>
    </message>
    <message>
        <source>Face recognition alarm record not exist.</source>
        <translation>人脸识别报警记录不存在。</translation>
    </message>
    <message>
        <source>Failed to obtain face snapshot.</source>
        <translation>获取人脸抓图失败。</translation>
    </message>
    <message>
        <source>Vehicle monitoring task not exist.</source>
        <translation>车辆布控任务不存在。</translation>
    </message>
    <message>
        <source>Vehicle record not exist.</source>
        <translation>车辆记录不存在。</translation>
    </message>
    <message>
        <source>Monitoring task is not enabled.</source>
        <translation>布控任务未启用。</translation>
    </message>
    <message>
        <source>In use for monitoring.</source>
        <translation>正在用于布控。</translation>
    </message>
    <message>
        <source>Invalid image format. Only JPG is allowed.</source>
        <translation>图片格式无效，仅支持 JPG。</translation>
    </message>
    <message>
        <source>Abnormal snapshot storage.</source>
        <translation>抓图存储异常。</translation>
    </message>
    <message>
        <source>Failed to obtain snapshot or encountered an error.</source>
        <translation>获取抓图失败或发生错误。</translation>
    </message>
    <message>
        <source>No image.</source>
        <translation>无图片。</translation>
    </message>
    <message>
        <source>Please select devices that use the same image protocol.</source>
        <translation>请选择使用相同图片协议的设备。</translation>
    </message>
    <message>
        <source>Failed to clear the library. Some members are in use for monitoring. Please cancel monitoring first.</source>
        <translation>清空人脸库失败，部分成员正在用于布控，请先取消布控。</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>初始化失败。</translation>
    </message>
    <message>
        <source>Face detection failed.</source>
        <translation>人脸检测失败。</translation>
    </message>
    <message>
        <source>No face detected in the image.</source>
        <translation>图片中未检测到人脸。</translation>
    </message>
    <message>
        <source>Failed to decode JPEG image.</source>
        <translation>JPEG 图片解码失败。</translation>
    </message>
    <message>
        <source>Low image quality.</source>
        <translation>图片质量低。</translation>
    </message>
    <message>
        <source>Failed to resize image.</source>
        <translation>调整图片尺寸失败。</translation>
    </message>
    <message>
        <source>Intelligent function is not enabled.</source>
        <translation>智能功能未启用。</translation>
    </message>
    <message>
        <source>The imported image is too small.</source>
        <translation>导入的图片过小。</translation>
    </message>
    <message>
        <source>Failed to create face library.</source>
        <translation>创建人脸库失败。</translation>
    </message>
    <message>
        <source>Failed to create monitoring task.</source>
        <translation>创建布控任务失败。</translation>
    </message>
    <message>
        <source>The imported image is too large.</source>
        <translation>导入的图片过大。</translation>
    </message>
    <message>
        <source>The resolution of an imported image exceeds 1920*1080.</source>
        <translation>导入图片的分辨率超过 1920*1080。</translation>
    </message>
    <message>
        <source>Image not exist.</source>
        <translation>图片不存在。</translation>
    </message>
    <message>
        <source>The total number of faces has reached the upper limit.</source>
        <translation>人脸总数已达上限。</translation>
    </message>
    <message>
        <source>The smart bar version does not match the device.</source>
        <translation>智能棒版本与设备不匹配。</translation>
    </message>
    <message>
        <source>Invalid ID number for imported face library member.</source>
        <translation>导入的人脸库成员证件号码无效。</translation>
    </message>
    <message>
        <source>Invalid image format for imported face library member.</source>
        <translation>导入的人脸库成员图片格式无效。</translation>
    </message>
    <message>
        <source>Channel&apos;s monitoring capability reached the upper limit.</source>
        <translation>通道的布控能力已达上限。</translation>
    </message>
    <message>
        <source>Face library is in use on another client.</source>
        <translation>该人脸库正在另一客户端上使用。</translation>
    </message>
    <message>
        <source>Face library files are being updated.</source>
        <translation>人脸库文件正在更新。</translation>
    </message>
    <message>
        <source>JSON deserialization failed.</source>
        <translation>JSON 反序列化失败。</translation>
    </message>
    <message>
        <source>Base64 decode failed.</source>
        <translation>Base64 解码失败。</translation>
    </message>
    <message>
        <source>The size of encoded face image does not match the received.</source>
        <translation>编码后的人脸图片大小与接收的不一致。</translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation>操作失败。</translation>
    </message>
    <message>
        <source>Device stream full.</source>
        <translation>设备码流已满。</translation>
    </message>
    <message>
        <source>No more stream is allowed or the stream type is not enabled in the device.</source>
        <translation>码流数量已达上限，或设备未启用该码流类型。</translation>
    </message>
    <message>
        <source>Device stream terminated.</source>
        <translation>设备码流已中断。</translation>
    </message>
    <message>
        <source>The device stream does not exist.</source>
        <translation>设备码流不存在。</translation>
    </message>
    <message>
        <source>User password has been modified.</source>
        <translation>用户密码已被修改。</translation>
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation>用户已被删除。</translation>
    </message>
    <message>
        <source>User mode changed.</source>
        <translation>用户模式已变更。</translation>
    </message>
    <message>
        <source>Failed to obtain file/folder status.</source>
        <translation>获取文件/文件夹状态失败。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>User has not been authorized.</source>
        <translation>用户未授权。</translation>
    </message>
    <message>
        <source>The number of users reached the upper limit.</source>
        <translation>用户数量已达上限。</translation>
    </message>
    <message>
        <source>The user does not exist.</source>
        <translation>用户不存在。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>User failed to keep alive.</source>
        <translation>用户保活失败。</translation>
    </message>
    <message>
        <source>SDK not initialized.</source>
        <translation>SDK 未初始化。</translation>
    </message>
    <message>
        <source>SDK has been initialized.</source>
        <translation>SDK 已初始化。</translation>
    </message>
    <message>
        <source>Failed to create thread.</source>
        <translation>创建线程失败。</translation>
    </message>
    <message>
        <source>Buffer for receiving data is too small.</source>
        <translation>接收数据的缓冲区过小。</translation>
    </message>
    <message>
        <source>Failed to create listening socket.</source>
        <translation>创建监听套接字失败。</translation>
    </message>
    <message>
        <source>Cannot subscribe more.</source>
        <translation>订阅数量已达上限。</translation>
    </message>
    <message>
        <source>Failed to send request.</source>
        <translation>发送请求失败。</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Only admin can upgrade.</source>
        <translation>只有管理员可以升级。</translation>
    </message>
    <message>
        <source>Upgrade has not been started yet.</source>
        <translation>升级尚未开始。</translation>
    </message>
    <message>
        <source>Upgrade in process.</source>
        <translation>正在升级。</translation>
    </message>
    <message>
        <source>Insufficient memory for upgrade.</source>
        <translation>内存不足，无法升级。</translation>
    </message>
    <message>
        <source>Error occurred when opening image file.</source>
        <translation>打开镜像文件时出错。</translation>
    </message>
    <message>
        <source>FLASH upgrade error.</source>
        <translation>FLASH 升级错误。</translation>
    </message>
    <message>
        <source>Cannot load multiple upgrade processes simultaneously.</source>
        <translation>不能同时进行多个升级。</translation>
    </message>
    <message>
        <source>Upgrade timed out.</source>
        <translation>升级超时。</translation>
    </message>
    <message>
        <source>IP address conflict.</source>
        <translation>IP 地址冲突。</translation>
    </message>
    <message>
        <source>Invalid configuration file.</source>
        <translation>配置文件无效。</translation>
    </message>
    <message>
        <source>No more audio service allowed.</source>
        <translation>音频服务数量已达上限。</translation>
    </message>
    <message>
        <source>The route is in use and cannot be deleted.</source>
        <translation>该路径正在使用中，不能删除。</translation>
    </message>
    <message>
        <source>The serial port mode does not match.</source>
        <translation>串口模式不匹配。</translation>
    </message>
    <message>
        <source>The route does not exist.</source>
        <translation>该路径不存在。</translation>
    </message>
    <message>
        <source>The number of actions in mode route reached the upper limit.</source>
        <translation>模式路径中的动作数量已达上限。</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>网络错误。</translation>
    </message>
    <message>
        <source>User already logged in.</source>
        <translation>用户已登录。</translation>
    </message>
    <message>
        <source>Authorization failed.</source>
        <translation>授权失败。</translation>
    </message>
    <message>
        <source>Invalid IP.</source>
        <translation>IP 无效。</translation>
    </message>
    <message>
        <source>Task full.</source>
        <translation>任务已满。</translation>
    </message>
    <message>
        <source>Stop when storage is full.</source>
        <translation>存储满时停止。</translation>
    </message>
    <message>
        <source>Read/write failed.</source>
        <translation>读写失败。</translation>
    </message>
    <message>
        <source>Service unavailable.</source>
        <translation>服务不可用。</translation>
    </message>
    <message>
        <source>Service stopped.</source>
        <translation>服务已停止。</translation>
    </message>
    <message>
        <source>Service running.</source>
        <translation>服务正在运行。</translation>
    </message>
    <message>
        <source>Port conflict.</source>
        <translation>端口冲突。</translation>
    </message>
    <message>
        <source>The code already exists.</source>
        <translation>该编码已存在。</translation>
    </message>
    <message>
        <source>Device upgrade failed because the version number does not match.</source>
        <translation>版本号不匹配，设备升级失败。</translation>
    </message>
    <message>
        <source>Device upgrade failed because device type does not match.</source>
        <translation>设备类型不匹配，设备升级失败。</translation>
    </message>
    <message>
        <source>Device upgrade failed possibly because memory application failed.</source>
        <translation>设备升级失败，可能是内存申请失败。</translation>
    </message>
    <message>
        <source>Live video established.</source>
        <translation>实时视频已建立。</translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation>媒体流未就绪。</translation>
    </message>
    <message>
        <source>Resource required by live video has been occupied.</source>
        <translation>实时视频所需的资源已被占用。</translation>
    </message>
    <message>
        <source>Failed to set the preset.</source>
        <translation>设置预置点失败。</translation>
    </message>
    <message>
        <source>Failed to query presets.</source>
        <translation>查询预置点失败。</translation>
    </message>
    <message>
        <source>Invalid preset.</source>
        <translation>预置点无效。</translation>
    </message>
    <message>
        <source>Failed to operate the PTZ.</source>
        <translation>云台操作失败。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Username already exists.</source>
        <translation>用户名已存在。</translation>
    </message>
    <message>
        <source>No write permission for the network disk.</source>
        <translation>没有网络磁盘的写入权限。</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Network Disconnected.</source>
        <translation>网络已断开。</translation>
    </message>
    <message>
        <source>No more broadcast service allowed.</source>
        <translation>广播服务数量已达上限。</translation>
    </message>
    <message>
        <source>Audio channel occupied.</source>
        <translation>音频通道已被占用。</translation>
    </message>
    <message>
        <source>The preset is in use by auto guard. Please disable auto guard first.</source>
        <translation>该预置点正被自动守望使用，请先禁用自动守望。</translation>
    </message>
    <message>
        <source>The patrol route is in use by auto guard. Please disable auto guard first.</source>
        <translation>该巡航路径正被自动守望使用，请先禁用自动守望。</translation>
    </message>
    <message>
        <source>Failed to start recording route.</source>
        <translation>开始录制路径失败。</translation>
    </message>
    <message>
        <source>Failed to end recording route.</source>
        <translation>结束录制路径失败。</translation>
    </message>
    <message>
        <source>Failed to search the patrol route.</source>
        <translation>查询巡航路径失败。</translation>
    </message>
    <message>
        <source>Failed to set the patrol route.</source>
        <translation>设置巡航路径失败。</translation>
    </message>
    <message>
        <source>The set presets are not continuous.</source>
        <translation>所设置的预置点不连续。</translation>
    </message>
    <message>
        <source>The preset is in use by a route and cannot be deleted.</source>
        <translation>该预置点正被路径使用，不能删除。</translation>
    </message>
    <message>
        <source>The PTZ is in use.</source>
        <translation>云台正在使用中。</translation>
    </message>
    <message>
        <source>The function is not supported.</source>
        <translation>不支持该功能。</translation>
    </message>
    <message>
        <source>Insufficient bandwidth to receive streams.</source>
        <translation>带宽不足，无法接收码流。</translation>
    </message>
    <message>
        <source>Insufficient bandwidth to send streams.</source>
        <translation>带宽不足，无法发送码流。</translation>
    </message>
    <message>
        <source>Login timed out.</source>
        <translation>登录超时。</translation>
    </message>
    <message>
        <source>P2P access failed. Please contact technical support.</source>
        <translation>P2P 访问失败，请联系技术支持。</translation>
    </message>
    <message>
        <source>Unsupported encoding format. Please check camera settings.</source>
        <translation>不支持的编码格式，请检查摄像机设置。</translation>
    </message>
    <message>
        <source>No more windows allowed for the output channel.</source>
        <translation>该输出通道的窗口数量已达上限。</translation>
    </message>
    <message>
        <source>Port usage is incorrect. Please change it into Screen Control on the device Web interface</source>
        <translation>端口用途不正确，请在设备 Web 界面将其改为屏幕控制</translation>
    </message>
    <message>
        <source>Failed to initialize player.</source>
        <translation>初始化播放器失败。</translation>
    </message>
    <message>
        <source>Failed to allocate player channel.</source>
        <translation>分配播放通道失败。</translation>
    </message>
    <message>
        <source>The player channel does not exist.</source>
        <translation>播放通道不存在。</translation>
    </message>
    <message>
        <source>Player start stream failed.</source>
        <translation>播放器取流失败。</translation>
    </message>
    <message>
        <source>Failed to start playing.</source>
        <translation>开始播放失败。</translation>
    </message>
    <message>
        <source>Remaining disk space lower than the threshold.</source>
        <translation>剩余磁盘空间低于阈值。</translation>
    </message>
    <message>
        <source>Insufficient free disk space.</source>
        <translation>可用磁盘空间不足。</translation>
    </message>
    <message>
        <source>No decoded images can be captured.</source>
        <translation>无可抓取的解码图像。</translation>
    </message>
    <message>
        <source>Snapshot failed in a continuous snapshot process.</source>
        <translation>连续抓图过程中抓图失败。</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>File corrupted.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>Media encoding format does not support recording.</source>
        <translation>该媒体编码格式不支持录像。</translation>
    </message>
    <message>
        <source>Media data processing failed.</source>
        <translation>媒体数据处理失败。</translation>
    </message>
    <message>
        <source>Stream resolution changed.</source>
        <translation>码流分辨率已改变。</translation>
    </message>
    <message>
        <source>An error occurred during two-way audio or broadcast.</source>
        <translation>语音对讲或广播过程中出错。</translation>
    </message>
    <message>
        <source>Audio device not ready.</source>
        <translation>音频设备未就绪。</translation>
    </message>
    <message>
        <source>Stop manually.</source>
        <translation>手动停止。</translation>
    </message>
    <message>
        <source>Slip by rule.</source>
        <translation>按规则跳过。</translation>
    </message>
    <message>
        <source>Capacity is full.</source>
        <translation>容量已满。</translation>
    </message>
    <message>
        <source>The storage stopped abnormally.</source>
        <translation>存储异常停止。</translation>
    </message>
    <message>
        <source>The array already exists.</source>
        <translation>该阵列已存在。</translation>
    </message>
    <message>
        <source>Non-array mode.</source>
        <translation>非阵列模式。</translation>
    </message>
    <message>
        <source>No recording schedule for the channel.</source>
        <translation>该通道没有录像计划。</translation>
    </message>
    <message>
        <source>No disk or disk abnormal.</source>
        <translation>无硬盘或硬盘异常。</translation>
    </message>
    <message>
        <source>Slot 1 disk is abnormal.</source>
        <translation>1 号槽位硬盘异常。</translation>
    </message>
    <message>
        <source>The system detected that slot 1 disk has been removed. Please insert the disk first.</source>
        <translation>系统检测到 1 号槽位硬盘已被拔出，请先插入硬盘。</translation>
    </message>
    <message>
        <source>Battery is not in position or is faulty. Please check battery.</source>
        <translation>电池不在位或有故障，请检查电池。</translation>
    </message>
    <message>
        <source>No RAID or RAID error.</source>
        <translation>无 RAID 或 RAID 错误。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>设备已存在。</translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>The total area of windows under the channel exceeds the upper limit.</source>
        <translation>该通道下窗口的总面积超过上限。</translation>
    </message>
    <message>
        <source>The window size exceeds the upper limit.</source>
        <translation>窗口尺寸超过上限。</translation>
    </message>
    <message>
        <source>Login failed. The device is not connected via ONVIF. Please modify and try again.</source>
        <translation>登录失败，设备未通过 ONVIF 接入，请修改后重试。</translation>
    </message>
    <message>
        <source>Cannot log in to the secondary device.</source>
        <translation>不能登录到备用设备。</translation>
    </message>
    <message>
        <source>The number of outputs from the signal source has reached the upper limit.</source>
        <translation>信号源的输出数量已达上限。</translation>
    </message>
    <message>
        <source>The number of windows exceeds the upper limit.</source>
        <translation>窗口数量超过上限。</translation>
    </message>
    <message>
        <source>Device not supported.</source>
        <translation>不支持该设备。</translation>
    </message>
    <message>
        <source>Sub type changed</source>
        <translation>子类型已变更</translation>
    </message>
    <message>
        <source>The model is not Supported</source>
        <translation>不支持该型号</translation>
    </message>
    <message>
        <source>Unknown error(%1).</source>
        <translation>未知错误(%1)。</translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation>结果：成功 %1 个，失败 %2 个。</translation>
    </message>
</context>
<context>
    <name>TxtLogStr</name>
    <message>
        <source>User %1 login, result: succeeded</source>
        <translation>用户 %1 登录，结果：成功</translation>
    </message>
    <message>
        <source>User %1 login, result: failed, cause: incorrect password (%2)</source>
        <translation>用户 %1 登录，结果：失败，原因：密码错误（%2）</translation>
    </message>
    <message>
        <source>User %1 logout, result: succeeded</source>
        <translation>用户 %1 注销，结果：成功</translation>
    </message>
    <message>
        <source>add device(%1)(%2)</source>
        <translation>添加设备(%1)(%2)</translation>
    </message>
    <message>
        <source>edit device(%1)(%2)</source>
        <translation>编辑设备(%1)(%2)</translation>
    </message>
    <message>
        <source>delete device(%1)(%2)</source>
        <translation>删除设备(%1)(%2)</translation>
    </message>
    <message>
        <source>add group(%1)</source>
        <translation>添加分组(%1)</translation>
    </message>
    <message>
        <source>modify group(%1)</source>
        <translation>修改分组(%1)</translation>
    </message>
    <message>
        <source>delete group(%1)</source>
        <translation>删除分组(%1)</translation>
    </message>
    <message>
        <source>add user(%1)(%2)</source>
        <translation>添加用户(%1)(%2)</translation>
    </message>
    <message>
        <source>delete user(%1)(%2)</source>
        <translation>删除用户(%1)(%2)</translation>
    </message>
    <message>
        <source>edit user(%1)(%2)</source>
        <translation>编辑用户(%1)(%2)</translation>
    </message>
    <message>
        <source>alarm-triggered storage(%1)</source>
        <translation>报警联动存储(%1)</translation>
    </message>
    <message>
        <source>alarm-triggered live view</source>
        <translation>报警联动预览</translation>
    </message>
    <message>
        <source>alarm-triggered preset(%1)</source>
        <translation>报警联动预置点(%1)</translation>
    </message>
    <message>
        <source>alarm-triggered alarm output(%1)</source>
        <translation>报警联动报警输出(%1)</translation>
    </message>
    <message>
        <source>alarm-triggered sending email(%1)</source>
        <translation>报警联动发送邮件(%1)</translation>
    </message>
    <message>
        <source>add alarm-triggered recording</source>
        <translation>添加报警联动录像</translation>
    </message>
    <message>
        <source>delete alarm-triggered recording</source>
        <translation>删除报警联动录像</translation>
    </message>
    <message>
        <source>add alarm record</source>
        <translation>添加报警记录</translation>
    </message>
    <message>
        <source>acknowledge alarm</source>
        <translation>确认报警</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 live view configuration</source>
        <translation>添加 %1 报警联动 %2 预览配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 live view configuration</source>
        <translation>删除 %1 报警联动 %2 预览配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 live view configuration</source>
        <translation>修改 %1 报警联动 %2 预览配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 preset configuration</source>
        <translation>添加 %1 报警联动 %2 预置点配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 preset configuration</source>
        <translation>删除 %1 报警联动 %2 预置点配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 preset configuration</source>
        <translation>修改 %1 报警联动 %2 预置点配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 record configuration</source>
        <translation>添加 %1 报警联动 %2 录像配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 record configuration</source>
        <translation>删除 %1 报警联动 %2 录像配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 record configuration</source>
        <translation>修改 %1 报警联动 %2 录像配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 alarm output configuration</source>
        <translation>添加 %1 报警联动 %2 报警输出配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 alarm output configuration</source>
        <translation>删除 %1 报警联动 %2 报警输出配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 alarm output configuration</source>
        <translation>修改 %1 报警联动 %2 报警输出配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered sending email configuration</source>
        <translation>添加 %1 报警联动发送邮件配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered sending email configuration</source>
        <translation>删除 %1 报警联动发送邮件配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered sending email configuration</source>
        <translation>修改 %1 报警联动发送邮件配置</translation>
    </message>
    <message>
        <source>add Storage Device(%1)</source>
        <translation>添加存储设备(%1)</translation>
    </message>
    <message>
        <source>delete Storage Device(%1)</source>
        <translation>删除存储设备(%1)</translation>
    </message>
    <message>
        <source>modify Storage Device(%1)</source>
        <translation>修改存储设备(%1)</translation>
    </message>
    <message>
        <source>modify the system configuration items(%1)(%2)</source>
        <translation>修改系统配置项(%1)(%2)</translation>
    </message>
    <message>
        <source>save system configuration</source>
        <translation>保存系统配置</translation>
    </message>
    <message>
        <source>add video records(%1)</source>
        <translation>添加录像记录(%1)</translation>
    </message>
    <message>
        <source>start live view(%1)</source>
        <translation>开始预览(%1)</translation>
    </message>
    <message>
        <source>start reqMode(%1)</source>
        <translation>开始请求模式(%1)</translation>
    </message>
    <message>
        <source>stop live view</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>start playback(%1)(start time:%2 %3, end time:%4 %5)</source>
        <translation>开始回放(%1)(开始时间：%2 %3，结束时间：%4 %5)</translation>
    </message>
    <message>
        <source>stop playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>play file(%1)</source>
        <translation>播放文件(%1)</translation>
    </message>
    <message>
        <source>stop playing file</source>
        <translation>停止播放文件</translation>
    </message>
    <message>
        <source>pause play</source>
        <translation>暂停播放</translation>
    </message>
    <message>
        <source>start downloading recording(%1)</source>
        <translation>开始下载录像(%1)</translation>
    </message>
    <message>
        <source>stop downloading recording</source>
        <translation>停止下载录像</translation>
    </message>
    <message>
        <source>snapshot(%1)</source>
        <translation>抓图(%1)</translation>
    </message>
    <message>
        <source>start local recording(%1)</source>
        <translation>开始本地录像(%1)</translation>
    </message>
    <message>
        <source>stop local recording</source>
        <translation>停止本地录像</translation>
    </message>
    <message>
        <source>start remote recording(%1)</source>
        <translation>开始远程录像(%1)</translation>
    </message>
    <message>
        <source>stop remote recording</source>
        <translation>停止远程录像</translation>
    </message>
    <message>
        <source>start voice broadcast(%1)</source>
        <translation>开始语音广播(%1)</translation>
    </message>
    <message>
        <source>stop voice broadcast(%1)</source>
        <translation>停止语音广播(%1)</translation>
    </message>
    <message>
        <source>start two-way audio(%1)</source>
        <translation>开始语音对讲(%1)</translation>
    </message>
    <message>
        <source>stop two-way audio(%1)</source>
        <translation>停止语音对讲(%1)</translation>
    </message>
    <message>
        <source>set preset(%2) for device[%1]</source>
        <translation>为设备[%1]设置预置点(%2)</translation>
    </message>
    <message>
        <source>delete preset(%2) for device[%1]</source>
        <translation>为设备[%1]删除预置点(%2)</translation>
    </message>
    <message>
        <source>activate preset (%2) for device [%1]</source>
        <translation>为设备[%1]调用预置点(%2)</translation>
    </message>
    <message>
        <source>set home position(%2) for device[%1] </source>
        <translation>为设备[%1]设置看守位(%2) </translation>
    </message>
    <message>
        <source>cancel home position</source>
        <translation>取消看守位</translation>
    </message>
    <message>
        <source>set patrol route(%2) for device[%1]</source>
        <translation>为设备[%1]设置巡航路径(%2)</translation>
    </message>
    <message>
        <source>delete patrol route(%2) for device[%1]</source>
        <translation>为设备[%1]删除巡航路径(%2)</translation>
    </message>
    <message>
        <source>start recording patrol route(%2) for device[%1] </source>
        <translation>为设备[%1]开始录制巡航路径(%2) </translation>
    </message>
    <message>
        <source>stop recording patrol route(%2) for device[%1] </source>
        <translation>为设备[%1]停止录制巡航路径(%2) </translation>
    </message>
    <message>
        <source>start patrol route(%2) for device[%1] </source>
        <translation>为设备[%1]启动巡航路径(%2) </translation>
    </message>
    <message>
        <source>stop patrol route(%2) for device[%1] </source>
        <translation>为设备[%1]停止巡航路径(%2) </translation>
    </message>
    <message>
        <source>set patrol plan of device[%1]</source>
        <translation>设置设备[%1]的巡航计划</translation>
    </message>
    <message>
        <source>start patrol plan of device[%1]</source>
        <translation>启动设备[%1]的巡航计划</translation>
    </message>
    <message>
        <source>stop patrol plan of device[%1]</source>
        <translation>停止设备[%1]的巡航计划</translation>
    </message>
    <message>
        <source>set System Time(%2) for device[%1]</source>
        <translation>为设备[%1]设置系统时间(%2)</translation>
    </message>
    <message>
        <source>set NTP Server(%2) for device[%1] </source>
        <translation>为设备[%1]设置 NTP 服务器(%2) </translation>
    </message>
    <message>
        <source>configure storage resource(%1) for camera(%2)</source>
        <translation>为摄像机(%2)配置存储资源(%1)</translation>
    </message>
    <message>
        <source>delete storage resource(%1) of camera(%2)</source>
        <translation>删除摄像机(%2)的存储资源(%1)</translation>
    </message>
    <message>
        <source>configure recording plan(%1) of camera(%2)</source>
        <translation>配置摄像机(%2)的录像计划(%1)</translation>
    </message>
    <message>
        <source>delete recording schedule(%1) of camera(%2)</source>
        <translation>删除摄像机(%2)的录像计划(%1)</translation>
    </message>
    <message>
        <source>add schedule template(%1)</source>
        <translation>添加计划模板(%1)</translation>
    </message>
    <message>
        <source>modify schedule template(%1)</source>
        <translation>修改计划模板(%1)</translation>
    </message>
    <message>
        <source>delete schedule template(%1)</source>
        <translation>删除计划模板(%1)</translation>
    </message>
    <message>
        <source>add video wall(%1)</source>
        <translation>添加电视墙(%1)</translation>
    </message>
    <message>
        <source>delete video wall(%1)</source>
        <translation>删除电视墙(%1)</translation>
    </message>
    <message>
        <source>modify video wall(%1)</source>
        <translation>修改电视墙(%1)</translation>
    </message>
    <message>
        <source>bind video wall(%1) channel</source>
        <translation>绑定电视墙(%1)通道</translation>
    </message>
    <message>
        <source>unbind video wall(%1) channel</source>
        <translation>解绑电视墙(%1)通道</translation>
    </message>
    <message>
        <source>set layout of video wall(%1)</source>
        <translation>设置电视墙(%1)的布局</translation>
    </message>
    <message>
        <source>stop live view(%1)</source>
        <translation>停止预览(%1)</translation>
    </message>
    <message>
        <source>add e-map(%1)</source>
        <translation>添加电子地图(%1)</translation>
    </message>
    <message>
        <source>delete e-map(%1)</source>
        <translation>删除电子地图(%1)</translation>
    </message>
    <message>
        <source>modify e-map(%1)</source>
        <translation>修改电子地图(%1)</translation>
    </message>
    <message>
        <source>add hot spot (%1)</source>
        <translation>添加热点(%1)</translation>
    </message>
    <message>
        <source>delete hot spot(%1)</source>
        <translation>删除热点(%1)</translation>
    </message>
    <message>
        <source>modify hot spot(%1)</source>
        <translation>修改热点(%1)</translation>
    </message>
    <message>
        <source>clear hot spot(%1) alarm</source>
        <translation>清除热点(%1)报警</translation>
    </message>
    <message>
        <source>add hot zone(%1)</source>
        <translation>添加热区(%1)</translation>
    </message>
    <message>
        <source>delete hot zone(%1)</source>
        <translation>删除热区(%1)</translation>
    </message>
    <message>
        <source>modify hot zone(%1)</source>
        <translation>修改热区(%1)</translation>
    </message>
    <message>
        <source>modify the system configuration (Video)</source>
        <translation>修改系统配置（视频）</translation>
    </message>
    <message>
        <source>modify the system configuration (Audio)</source>
        <translation>修改系统配置（音频）</translation>
    </message>
    <message>
        <source>modify the system configuration (Picture)</source>
        <translation>修改系统配置（图片）</translation>
    </message>
    <message>
        <source>modify the system configuration (Recording)</source>
        <translation>修改系统配置（录像）</translation>
    </message>
    <message>
        <source>modify the system configuration (Startup)</source>
        <translation>修改系统配置（启动）</translation>
    </message>
    <message>
        <source>modify the system configuration (Serial Port)</source>
        <translation>修改系统配置（串口）</translation>
    </message>
    <message>
        <source>modify the system configuration (Log)</source>
        <translation>修改系统配置（日志）</translation>
    </message>
    <message>
        <source>modify the system configuration (Alarm)</source>
        <translation>修改系统配置（报警）</translation>
    </message>
    <message>
        <source>modify the system configuration (Service)</source>
        <translation>修改系统配置（服务）</translation>
    </message>
    <message>
        <source>modify the system configuration (Email)</source>
        <translation>修改系统配置（邮件）</translation>
    </message>
    <message>
        <source>modify the system configuration (File Management)</source>
        <translation>修改系统配置（文件管理）</translation>
    </message>
    <message>
        <source>modify the system configuration (Language)</source>
        <translation>修改系统配置（语言）</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation>添加 %1 报警联动 %2 上墙配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation>删除 %1 报警联动 %2 上墙配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation>修改 %1 报警联动 %2 上墙配置</translation>
    </message>
    <message>
        <source>alarm triggered playing on video wall(%1)</source>
        <translation>报警联动上墙(%1)</translation>
    </message>
    <message>
        <source>add role(%1)</source>
        <translation>添加角色(%1)</translation>
    </message>
    <message>
        <source>modify role(%1)</source>
        <translation>修改角色(%1)</translation>
    </message>
    <message>
        <source>delete role(%1)</source>
        <translation>删除角色(%1)</translation>
    </message>
    <message>
        <source>change own password(%1)</source>
        <translation>修改本人密码(%1)</translation>
    </message>
    <message>
        <source>reset password of user(%1)</source>
        <translation>重置用户(%1)密码</translation>
    </message>
    <message>
        <source>unlock user(%1)</source>
        <translation>解锁用户(%1)</translation>
    </message>
    <message>
        <source>synchronize channels of device(%1)</source>
        <translation>同步设备(%1)通道</translation>
    </message>
    <message>
        <source>modify channels of device(%1)</source>
        <translation>修改设备(%1)通道</translation>
    </message>
    <message>
        <source>modify IP address of device(%1)(%2)</source>
        <translation>修改设备IP地址(%1)(%2)</translation>
    </message>
    <message>
        <source>modify channel(%1)(%2)</source>
        <translation>修改通道(%1)(%2)</translation>
    </message>
    <message>
        <source>modify audio source of channel(%1)</source>
        <translation>修改通道(%1)音频源</translation>
    </message>
    <message>
        <source>modify encoding parameters of camera(%1)</source>
        <translation>修改摄像机(%1)编码参数</translation>
    </message>
    <message>
        <source>modify image parameters of camera(%1)</source>
        <translation>修改摄像机(%1)图像参数</translation>
    </message>
    <message>
        <source>modify OSD of camera(%1)</source>
        <translation>修改摄像机(%1)OSD</translation>
    </message>
    <message>
        <source>copy alarm linkage to(%1)</source>
        <translation>复制报警联动到(%1)</translation>
    </message>
    <message>
        <source>modify alarm input(%1)</source>
        <translation>修改报警输入(%1)</translation>
    </message>
    <message>
        <source>arm partition(%1)</source>
        <translation>布防子系统(%1)</translation>
    </message>
    <message>
        <source>disarm partition(%1)</source>
        <translation>撤防子系统(%1)</translation>
    </message>
    <message>
        <source>bypass zone(%1)</source>
        <translation>旁路防区(%1)</translation>
    </message>
    <message>
        <source>cancel bypass of zone(%1)</source>
        <translation>撤销防区(%1)旁路</translation>
    </message>
    <message>
        <source>trigger alarm output(%1)</source>
        <translation>触发报警输出(%1)</translation>
    </message>
    <message>
        <source>clear alarm output(%1)</source>
        <translation>清除报警输出(%1)</translation>
    </message>
    <message>
        <source>add view(%1)</source>
        <translation>添加视图(%1)</translation>
    </message>
    <message>
        <source>modify view(%1)</source>
        <translation>修改视图(%1)</translation>
    </message>
    <message>
        <source>delete view(%1)</source>
        <translation>删除视图(%1)</translation>
    </message>
    <message>
        <source>add sequence(%1)</source>
        <translation>添加轮巡(%1)</translation>
    </message>
    <message>
        <source>modify sequence(%1)</source>
        <translation>修改轮巡(%1)</translation>
    </message>
    <message>
        <source>delete sequence(%1)</source>
        <translation>删除轮巡(%1)</translation>
    </message>
    <message>
        <source>remove camera(%1) from its group</source>
        <translation>将摄像机(%1)移出分组</translation>
    </message>
    <message>
        <source>search behavior alarms of %1 channels</source>
        <translation>检索%1个通道的行为报警</translation>
    </message>
    <message>
        <source>start voice broadcast to %1 channels</source>
        <translation>开始向%1个通道语音广播</translation>
    </message>
    <message>
        <source>stop voice broadcast</source>
        <translation>停止语音广播</translation>
    </message>
    <message>
        <source>change voice broadcast to %1 channels</source>
        <translation>修改语音广播为%1个通道</translation>
    </message>
    <message>
        <source>turn on broadcast audio of channel(%1)</source>
        <translation>打开通道(%1)的广播音频</translation>
    </message>
    <message>
        <source>turn off broadcast audio of channel(%1)</source>
        <translation>关闭通道(%1)的广播音频</translation>
    </message>
    <message>
        <source>start two-way audio with channel(%1)</source>
        <translation>与通道(%1)开始对讲</translation>
    </message>
    <message>
        <source>add camera(%1) to the network keyboard</source>
        <translation>添加网络键盘摄像机(%1)</translation>
    </message>
    <message>
        <source>modify network keyboard camera(%1)(%2)</source>
        <translation>修改网络键盘摄像机(%1)(%2)</translation>
    </message>
    <message>
        <source>remove network keyboard camera(%1)(%2)</source>
        <translation>删除网络键盘摄像机(%1)(%2)</translation>
    </message>
    <message>
        <source>add video wall(%1) to the network keyboard</source>
        <translation>添加网络键盘电视墙(%1)</translation>
    </message>
    <message>
        <source>modify network keyboard video wall(%1)(%2)</source>
        <translation>修改网络键盘电视墙(%1)(%2)</translation>
    </message>
    <message>
        <source>remove network keyboard video wall(%1)(%2)</source>
        <translation>删除网络键盘电视墙(%1)(%2)</translation>
    </message>
    <message>
        <source>add alarm plan(%1)</source>
        <translation>添加报警预案(%1)</translation>
    </message>
    <message>
        <source>modify alarm plan(%1)</source>
        <translation>修改报警预案(%1)</translation>
    </message>
    <message>
        <source>delete alarm plan(%1)</source>
        <translation>删除报警预案(%1)</translation>
    </message>
    <message>
        <source>enable alarm plan(%1)</source>
        <translation>启用报警预案(%1)</translation>
    </message>
    <message>
        <source>disable alarm plan(%1)</source>
        <translation>禁用报警预案(%1)</translation>
    </message>
    <message>
        <source>modify alarm sub-types of alarm plans(%1)</source>
        <translation>修改报警预案的报警子类型(%1)</translation>
    </message>
    <message>
        <source>add alarm sub-type(%1) to alarm plans</source>
        <translation>为报警预案添加报警子类型(%1)</translation>
    </message>
    <message>
        <source>remove alarm sub-type(%1) from alarm plans</source>
        <translation>从报警预案移除报警子类型(%1)</translation>
    </message>
    <message>
        <source>add map picture(%1)</source>
        <translation>添加地图图片(%1)</translation>
    </message>
    <message>
        <source>add map icon(%1)</source>
        <translation>添加地图图标(%1)</translation>
    </message>
    <message>
        <source>delete map picture(%1)</source>
        <translation>删除地图图片(%1)</translation>
    </message>
    <message>
        <source>delete map icon(%1)</source>
        <translation>删除地图图标(%1)</translation>
    </message>
    <message>
        <source>clear hot zone(%1) alarm</source>
        <translation>清除热区(%1)报警</translation>
    </message>
    <message>
        <source>add face library(%1)</source>
        <translation>添加人脸库(%1)</translation>
    </message>
    <message>
        <source>rename face library(%1)</source>
        <translation>重命名人脸库(%1)</translation>
    </message>
    <message>
        <source>delete face library(%1)</source>
        <translation>删除人脸库(%1)</translation>
    </message>
    <message>
        <source>clear root face library(%1)</source>
        <translation>清空根人脸库(%1)</translation>
    </message>
    <message>
        <source>add face members(%1) to library(%2)</source>
        <translation>添加人脸成员(%1)到人脸库(%2)</translation>
    </message>
    <message>
        <source>modify face member(%1)</source>
        <translation>修改人脸成员(%1)</translation>
    </message>
    <message>
        <source>delete face members(%1)</source>
        <translation>删除人脸成员(%1)</translation>
    </message>
    <message>
        <source>assign face members(%1) to library(%2)</source>
        <translation>分配人脸成员(%1)到人脸库(%2)</translation>
    </message>
    <message>
        <source>remove face members(%1) from library(%2)</source>
        <translation>从人脸库(%2)移除人脸成员(%1)</translation>
    </message>
    <message>
        <source>modify face custom attribute(%1)</source>
        <translation>修改人脸自定义属性(%1)</translation>
    </message>
    <message>
        <source>initialise face custom attributes(%1)</source>
        <translation>初始化人脸自定义属性(%1)</translation>
    </message>
    <message>
        <source>add alarm-to-wall task(%1)</source>
        <translation>添加报警联动上墙任务(%1)</translation>
    </message>
    <message>
        <source>modify alarm-to-wall task(%1)</source>
        <translation>修改报警联动上墙任务(%1)</translation>
    </message>
    <message>
        <source>delete alarm-to-wall task(%1)</source>
        <translation>删除报警联动上墙任务(%1)</translation>
    </message>
    <message>
        <source>log in to cloud account(%1)</source>
        <translation>登录云账号(%1)</translation>
    </message>
    <message>
        <source>log out of cloud account(%1)</source>
        <translation>退出云账号(%1)</translation>
    </message>
    <message>
        <source>take %1 cloud devices into management</source>
        <translation>将%1个云设备加入管理</translation>
    </message>
    <message>
        <source>release %1 cloud devices from management</source>
        <translation>将%1个云设备取消管理</translation>
    </message>
    <message>
        <source>add cloud device(%1)</source>
        <translation>添加云设备(%1)</translation>
    </message>
    <message>
        <source>delete cloud device(%1)</source>
        <translation>删除云设备(%1)</translation>
    </message>
    <message>
        <source>rename cloud device(%1) to %2</source>
        <translation>将云设备(%1)重命名为%2</translation>
    </message>
    <message>
        <source>restart cloud device(%1)</source>
        <translation>重启云设备(%1)</translation>
    </message>
    <message>
        <source>synchronize time of cloud device(%1)</source>
        <translation>云设备(%1)校时</translation>
    </message>
    <message>
        <source>share cloud device(%1) with %2</source>
        <translation>将云设备(%1)分享给%2</translation>
    </message>
    <message>
        <source>cancel sharing of cloud device(%1)</source>
        <translation>取消云设备(%1)的分享</translation>
    </message>
    <message>
        <source>set default map icon(%1)</source>
        <translation>设置默认地图图标(%1)</translation>
    </message>
    <message>
        <source>count people on %1 channels</source>
        <translation>统计%1个通道的客流</translation>
    </message>
    <message>
        <source>open door(%1)</source>
        <translation>开门(%1)</translation>
    </message>
    <message>
        <source>close door(%1)</source>
        <translation>关门(%1)</translation>
    </message>
    <message>
        <source>export client configuration(%1)</source>
        <translation>导出客户端配置(%1)</translation>
    </message>
    <message>
        <source>import client configuration(%1)</source>
        <translation>导入客户端配置(%1)</translation>
    </message>
    <message>
        <source>send test mail(%1)</source>
        <translation>发送测试邮件(%1)</translation>
    </message>
    <message>
        <source>Device time synchronised (%1)</source>
        <translation>设备校时(%1)</translation>
    </message>
    <message>
        <source>add face monitoring task(%1)</source>
        <translation>添加人脸布控任务(%1)</translation>
    </message>
    <message>
        <source>modify face monitoring task(%1)</source>
        <translation>修改人脸布控任务(%1)</translation>
    </message>
    <message>
        <source>delete face monitoring task(%1)</source>
        <translation>删除人脸布控任务(%1)</translation>
    </message>
    <message>
        <source>activate face monitoring task(%1) members(%2)</source>
        <translation>重新布控人脸布控任务(%1)成员(%2)</translation>
    </message>
    <message>
        <source>add blacklist entry(%1)</source>
        <translation>添加黑名单条目(%1)</translation>
    </message>
    <message>
        <source>modify blacklist entry(%1)</source>
        <translation>修改黑名单条目(%1)</translation>
    </message>
    <message>
        <source>delete blacklist entry(%1)</source>
        <translation>删除黑名单条目(%1)</translation>
    </message>
    <message>
        <source>add permission group(%1)</source>
        <translation>添加权限组(%1)</translation>
    </message>
    <message>
        <source>modify permission group(%1)</source>
        <translation>修改权限组(%1)</translation>
    </message>
    <message>
        <source>delete permission group(%1)</source>
        <translation>删除权限组(%1)</translation>
    </message>
    <message>
        <source>register visitor(%1)</source>
        <translation>登记访客(%1)</translation>
    </message>
    <message>
        <source>modify visitor(%1)</source>
        <translation>修改访客(%1)</translation>
    </message>
    <message>
        <source>set visitor permissions(%1)</source>
        <translation>设置访客权限(%1)</translation>
    </message>
    <message>
        <source>sign out visitor(%1)</source>
        <translation>访客签离(%1)</translation>
    </message>
    <message>
        <source>add vehicle monitoring task(%1)</source>
        <translation>添加车辆布控任务(%1)</translation>
    </message>
    <message>
        <source>modify vehicle monitoring task(%1)</source>
        <translation>修改车辆布控任务(%1)</translation>
    </message>
    <message>
        <source>delete vehicle monitoring task(%1)</source>
        <translation>删除车辆布控任务(%1)</translation>
    </message>
    <message>
        <source>add vehicle library(%1)</source>
        <translation>添加车辆库(%1)</translation>
    </message>
    <message>
        <source>rename vehicle library(%1)</source>
        <translation>重命名车辆库(%1)</translation>
    </message>
    <message>
        <source>delete vehicle library(%1)</source>
        <translation>删除车辆库(%1)</translation>
    </message>
    <message>
        <source>clear root vehicle library(%1)</source>
        <translation>清空车辆根库(%1)</translation>
    </message>
    <message>
        <source>add vehicles(%1) to library(%2)</source>
        <translation>添加车辆(%1)到车辆库(%2)</translation>
    </message>
    <message>
        <source>modify vehicle(%1)</source>
        <translation>修改车辆(%1)</translation>
    </message>
    <message>
        <source>delete vehicles(%1)</source>
        <translation>删除车辆(%1)</translation>
    </message>
    <message>
        <source>assign vehicles(%1) to library(%2)</source>
        <translation>分配车辆(%1)到车辆库(%2)</translation>
    </message>
    <message>
        <source>remove vehicles(%1) from library(%2)</source>
        <translation>从车辆库(%2)移除车辆(%1)</translation>
    </message>
    <message>
        <source>modify the system configuration (Security)</source>
        <translation>修改系统配置（安全）</translation>
    </message>
    <message>
        <source>add channels(%1) to group(%2)</source>
        <translation>添加通道(%1)到分组(%2)</translation>
    </message>
    <message>
        <source>remove channels(%1) from group(%2)</source>
        <translation>将通道(%1)移出分组(%2)</translation>
    </message>
</context>
<context>
    <name>TxtRc</name>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>TP-LINK</source>
        <translation>TP-LINK</translation>
    </message>
    <message>
        <source>TOPSEE</source>
        <translation>TOPSEE</translation>
    </message>
    <message>
        <source>JOVISION</source>
        <translation>JOVISION</translation>
    </message>
    <message>
        <source>XM</source>
        <translation>XM</translation>
    </message>
    <message>
        <source>TIANDY</source>
        <translation>TIANDY</translation>
    </message>
    <message>
        <source>TVT</source>
        <translation>TVT</translation>
    </message>
    <message>
        <source>HIKVISION</source>
        <translation>HIKVISION</translation>
    </message>
    <message>
        <source>JCO</source>
        <translation>JCO</translation>
    </message>
    <message>
        <source>RUISION</source>
        <translation>RUISION</translation>
    </message>
    <message>
        <source>DAHUA</source>
        <translation>DAHUA</translation>
    </message>
    <message>
        <source>HUAWEI</source>
        <translation>HUAWEI</translation>
    </message>
    <message>
        <source>HIKVISION_NEW</source>
        <translation>HIKVISION_NEW</translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>The program ran into an error during its last run. Error info has been collected and saved.</source>
        <translation>程序上次运行时出错，错误信息已收集并保存。</translation>
    </message>
    <message>
        <source>The program cannot start.</source>
        <translation>程序无法启动。</translation>
    </message>
    <message>
        <source>Please click OK to continue.</source>
        <translation>请点击确定继续。</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>文件路径：</translation>
    </message>
</context>
<context>
    <name>UpgradeDelegate</name>
    <message>
        <source>Recording Schedule Configuration(</source>
        <translation>录像计划配置(</translation>
    </message>
    <message>
        <source>Alarm Configuration(</source>
        <translation>报警配置(</translation>
    </message>
    <message>
        <source> Items)</source>
        <translation> 项)</translation>
    </message>
    <message>
        <source> succeeded, </source>
        <translation> 个成功， </translation>
    </message>
    <message>
        <source> failed.</source>
        <translation> 个失败。</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新版本</translation>
    </message>
</context>
<context>
    <name>UserComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>UserForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one user.</source>
        <translation>请选择一个用户。</translation>
    </message>
    <message>
        <source>Please select one or more users.</source>
        <translation>请选择一个或多个用户。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>The current user and default user cannot be deleted.</source>
        <translation>当前用户和默认用户不能删除。</translation>
    </message>
    <message>
        <source>users cannot delete themselves.</source>
        <translation>用户不能删除自己。</translation>
    </message>
    <message>
        <source>User %1 is locked. Unlock the user?</source>
        <translation>用户%1已被锁定，是否解锁？</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>Super Administrator</source>
        <translation>超级管理员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Play Local Recordings &amp; Snapshots</source>
        <translation>播放本地录像和抓图</translation>
    </message>
    <message>
        <source>Play Remote Recording</source>
        <translation>播放远程录像</translation>
    </message>
    <message>
        <source>Download Remote Recording</source>
        <translation>下载远程录像</translation>
    </message>
    <message>
        <source>Edit E-map</source>
        <translation>编辑电子地图</translation>
    </message>
    <message>
        <source>GH Video Wall</source>
        <translation>GH 电视墙</translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Encoding Device Management</source>
        <translation>编码设备管理</translation>
    </message>
    <message>
        <source>Decoding Device Management</source>
        <translation>解码设备管理</translation>
    </message>
    <message>
        <source>Storage Device Management</source>
        <translation>存储设备管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Device Time Synchronization</source>
        <translation>设备校时</translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Alarm Acknowledgement</source>
        <translation>报警确认</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>User Level</source>
        <translation>用户级别</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Please enter a username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>The passwords entered are not the same. Please try again.</source>
        <translation>两次输入的密码不一致，请重新输入。</translation>
    </message>
    <message>
        <source>The admin password must be set.</source>
        <translation>必须设置 admin 密码。</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>%1 (Locked)</source>
        <translation>%1（已锁定）</translation>
    </message>
</context>
<context>
    <name>VehicleCarLogo</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>VehicleCarLogoDlg</name>
    <message>
        <source>Vehicle Make</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Selected Vehicle</source>
        <translation>已选品牌</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a Vehicle Make</source>
        <translation>选择车辆品牌</translation>
    </message>
    <message>
        <source>Up to %1 items are allowed.</source>
        <translation>最多允许选择%1项。</translation>
    </message>
</context>
<context>
    <name>VehicleConfigDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation>添加布控任务</translation>
    </message>
</context>
<context>
    <name>VehicleConfigForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>启用中</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation>请至少选择一个布控任务。</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
    <message>
        <source>The monitoring task made no progress for two minutes; the follow-up has stopped.</source>
        <translation>布控任务两分钟内无进展，已停止跟踪。</translation>
    </message>
</context>
<context>
    <name>VehicleConfigInfo</name>
    <message>
        <source>Robbed Vehicle</source>
        <translation>被抢车辆</translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation>被盗车辆</translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation>嫌疑车辆</translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation>交通违法</translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation>紧急布控</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Monitoring Time</source>
        <translation>布控时间</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Not Match</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <source>Match Alarm: Alarm when a match is found for the snapshot.</source>
        <translation>比中报警：抓拍比对成功时报警。</translation>
    </message>
    <message>
        <source>Not Match Alarm: Alarm when no matches are found for the snapshot.</source>
        <translation>未比中报警：抓拍比对不成功时报警。</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Monitoring Object</source>
        <translation>布控对象</translation>
    </message>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select at least one vehicle library or one vehicle.</source>
        <translation>请至少选择一个车辆库或一辆车。</translation>
    </message>
</context>
<context>
    <name>VehicleConfigModifyDlg</name>
    <message>
        <source>Edit Monitoring Task</source>
        <translation>编辑布控任务</translation>
    </message>
</context>
<context>
    <name>VehicleConfigSelLib</name>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Root Library(%1)</source>
        <translation>根库(%1)</translation>
    </message>
</context>
<context>
    <name>VehicleConfigSelVehicle</name>
    <message>
        <source>Select Vehicle</source>
        <translation>选择车辆</translation>
    </message>
    <message>
        <source>Note: Up to 32 vehicles are allowed.</source>
        <translation>注：最多允许32辆车。</translation>
    </message>
</context>
<context>
    <name>VehicleForm</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Silvery White</source>
        <translation>银白色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>Yellow&amp;Green</source>
        <translation>黄绿双拼色</translation>
    </message>
    <message>
        <source>Gradated Green</source>
        <translation>渐变绿色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Large Vehicle Plate</source>
        <translation>大型汽车号牌</translation>
    </message>
    <message>
        <source>Small Vehicle Plate</source>
        <translation>小型汽车号牌</translation>
    </message>
    <message>
        <source>Embassy Vehicle Plate</source>
        <translation>使馆汽车号牌</translation>
    </message>
    <message>
        <source>Consulate Vehicle Plate</source>
        <translation>领馆汽车号牌</translation>
    </message>
    <message>
        <source>Common Motorcycle Plate</source>
        <translation>普通摩托车号牌</translation>
    </message>
    <message>
        <source>Light Motorcycle Plate</source>
        <translation>轻便摩托车号牌</translation>
    </message>
    <message>
        <source>Embassy Motorcycle Plate</source>
        <translation>使馆摩托车号牌</translation>
    </message>
    <message>
        <source>Consulate Motorcycle Plate</source>
        <translation>领馆摩托车号牌</translation>
    </message>
    <message>
        <source>Low Speed Vehicle Plate</source>
        <translation>低速车号牌</translation>
    </message>
    <message>
        <source>Tractor Plate</source>
        <translation>拖拉机号牌</translation>
    </message>
    <message>
        <source>Trailer Plate</source>
        <translation>挂车号牌</translation>
    </message>
    <message>
        <source>Coach Vehicle Plate</source>
        <translation>教练汽车号牌</translation>
    </message>
    <message>
        <source>Coach Motorcycle Plate</source>
        <translation>教练摩托车号牌</translation>
    </message>
    <message>
        <source>Temporary Entry Vehicle Plate</source>
        <translation>临时入境汽车号牌</translation>
    </message>
    <message>
        <source>Temporary Entry Motorcycle Plate</source>
        <translation>临时入境摩托车号牌</translation>
    </message>
    <message>
        <source>Temporary Vehicle Plate</source>
        <translation>临时行驶车号牌</translation>
    </message>
    <message>
        <source>Police Vehicle Plate</source>
        <translation>警用汽车号牌</translation>
    </message>
    <message>
        <source>Police Motorcycle Plate</source>
        <translation>警用摩托车号牌</translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Hong Kong) Plate</source>
        <translation>香港入出境车号牌</translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Macau) Plate</source>
        <translation>澳门入出境车号牌</translation>
    </message>
    <message>
        <source>Armed Police Plate</source>
        <translation>武警号牌</translation>
    </message>
    <message>
        <source>Military Plate</source>
        <translation>军队号牌</translation>
    </message>
    <message>
        <source>3-Wheel Vehicle</source>
        <translation>三轮车</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>客车</translation>
    </message>
    <message>
        <source>Small Vehicle</source>
        <translation>小型车</translation>
    </message>
    <message>
        <source>Mid-size Vehicle</source>
        <translation>中型车</translation>
    </message>
    <message>
        <source>Large Vehicle</source>
        <translation>大型车</translation>
    </message>
    <message>
        <source>2-wheel Vehicle</source>
        <translation>两轮车</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>Farm Truck</source>
        <translation>农用车</translation>
    </message>
    <message>
        <source>Sedan</source>
        <translation>轿车</translation>
    </message>
    <message>
        <source>SUV</source>
        <translation>SUV</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>面包车</translation>
    </message>
    <message>
        <source>Van</source>
        <translation>厢式货车</translation>
    </message>
    <message>
        <source>Medium car</source>
        <translation>中型汽车</translation>
    </message>
    <message>
        <source>Large Bus</source>
        <translation>大型客车</translation>
    </message>
    <message>
        <source>Large Truck</source>
        <translation>大型货车</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>皮卡</translation>
    </message>
    <message>
        <source>MPV</source>
        <translation>MPV</translation>
    </message>
    <message>
        <source>Roadster</source>
        <translation>跑车</translation>
    </message>
    <message>
        <source>Mini Car</source>
        <translation>微型车</translation>
    </message>
    <message>
        <source>Two-box Sedan</source>
        <translation>两厢轿车</translation>
    </message>
    <message>
        <source>Three-box Sedan</source>
        <translation>三厢轿车</translation>
    </message>
    <message>
        <source>Light Bus</source>
        <translation>轻型客车</translation>
    </message>
    <message>
        <source>Medium Duty Truck</source>
        <translation>中型货车</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>挂车</translation>
    </message>
    <message>
        <source>Tanker</source>
        <translation>油罐车</translation>
    </message>
    <message>
        <source>Street Sprinkler</source>
        <translation>洒水车</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Robbed Vehicle</source>
        <translation>被抢车辆</translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation>被盗车辆</translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation>嫌疑车辆</translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation>交通违法</translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation>紧急布控</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Vehicle Library Management</source>
        <translation>车辆库管理</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>过车记录</translation>
    </message>
</context>
<context>
    <name>VehicleImportBackground</name>
    <message>
        <source>The plate number already exists in this library.</source>
        <translation>该车牌号在本库中已存在。</translation>
    </message>
    <message>
        <source>Invalid plate number: at most 14 characters, without quotes, separators, formula signs or control characters.</source>
        <translation>车牌号无效：最多14个字符，不能含引号、分隔符、公式符号或控制字符。</translation>
    </message>
    <message>
        <source>Unknown vehicle color: use a name of the template&apos;s header.</source>
        <translation>未知的车身颜色：请使用模板表头中的名称。</translation>
    </message>
    <message>
        <source>Unknown plate type: use a name of the template&apos;s header.</source>
        <translation>未知的车牌类型：请使用模板表头中的名称。</translation>
    </message>
    <message>
        <source>Unknown plate color: use a name of the template&apos;s header.</source>
        <translation>未知的车牌颜色：请使用模板表头中的名称。</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>导入完成。</translation>
    </message>
    <message>
        <source>Please select a valid file.</source>
        <translation>请选择有效的文件。</translation>
    </message>
    <message>
        <source>Empty file.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>The vehicle plate number must not be empty.</source>
        <translation>车牌号不能为空。</translation>
    </message>
    <message>
        <source>Unknown vehicle type: use a vehicle type name or its code.</source>
        <translation>未知的车辆类型：请使用车辆类型名称或其代码。</translation>
    </message>
    <message>
        <source>The plate number may have at most %1 characters.</source>
        <translation>车牌号码最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>VehicleImportDlg</name>
    <message>
        <source>Note: Make sure each photo is less than 2M, and the file to import complies with the template.</source>
        <translation>注意：请确保每张照片小于 2M，且导入文件符合模板格式。</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Closing the page will stop vehicle data import. Continue?</source>
        <translation>关闭页面将停止车辆数据导入。是否继续？</translation>
    </message>
</context>
<context>
    <name>VehicleLibBatchAddDlg</name>
    <message>
        <source>Vehicle Info</source>
        <translation>车辆信息</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Note: Click Next to save and continue to add a new vehicle.</source>
        <translation>注意：点击“下一个”保存并继续添加新车辆。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Image size up to 2M.</source>
        <translation>图片大小不超过 2M。</translation>
    </message>
    <message>
        <source>The vehicle plate number must not be empty.</source>
        <translation>车牌号不能为空。</translation>
    </message>
    <message>
        <source>Failed to read the image because its size exceeds 2M.</source>
        <translation>图片大小超过 2M，读取失败。</translation>
    </message>
    <message>
        <source>Failed to read the image.</source>
        <translation>读取图片失败。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
</context>
<context>
    <name>VehicleLibForm</name>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>条/页</translation>
    </message>
    <message>
        <source>The selected vehicle(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选车辆尚未添加到布控列表。是否取消选择并继续当前操作？</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s)  will affect the related monitoring task(s). Continue?</source>
        <translation>该库已用于布控，对其成员的操作（添加、删除、导入、移出）将影响相关的布控任务。是否继续？</translation>
    </message>
    <message>
        <source>Do you also want to delete all the vehicles in the library?</source>
        <translation>是否同时删除库中的所有车辆？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>This vehicle library is in use for monitoring and cannot be edited.</source>
        <translation>该车辆库正在布控中，无法编辑。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Vehicle Info.csv</source>
        <translation>车辆信息.csv</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation>模板文件(*.csv)</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Template downloaded successfully</source>
        <translation>模板下载成功</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图片路径</translation>
    </message>
</context>
<context>
    <name>VehicleLibList</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>New Library</source>
        <translation>新建库</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Root Library</source>
        <translation>根库</translation>
    </message>
    <message>
        <source>Clear all the plates in the library?</source>
        <translation>清空库中的所有车牌？</translation>
    </message>
    <message>
        <source>This vehicle library is in use for monitoring and cannot be deleted.</source>
        <translation>该车辆库正在布控中，无法删除。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>VehicleLibMemeberModel</name>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>已布控</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未布控</translation>
    </message>
</context>
<context>
    <name>VehicleLiveAlarmDetail</name>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Monitored Plate No.</source>
        <translation>布控车牌号</translation>
    </message>
</context>
<context>
    <name>VehicleLiveDetail</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Original Snapshot</source>
        <translation>原始抓拍图</translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Snapshot Info</source>
        <translation>抓拍信息</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>车速</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VehicleLiveForm</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭全部窗口</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Refresh Automatically</source>
        <translation>自动刷新</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
</context>
<context>
    <name>VehicleMatchRecordModel</name>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>车速</translation>
    </message>
</context>
<context>
    <name>VehicleNoMatchRecordModel</name>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>车速</translation>
    </message>
</context>
<context>
    <name>VehiclePlate</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Any part of the plate</source>
        <translation>车牌号的任意部分</translation>
    </message>
    <message>
        <source>Finds every plate that contains what you type; no * is needed.</source>
        <translation>查找包含所输入内容的所有车牌，无需输入 *。</translation>
    </message>
</context>
<context>
    <name>VehicleRecordDetail</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Monitoring Info</source>
        <translation>布控信息</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Captured Info</source>
        <translation>抓拍信息</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Show Vehicle Photo</source>
        <translation>查看车辆照片</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看抓拍原图</translation>
    </message>
</context>
<context>
    <name>VehicleRecordExportThread</name>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Failed to create folder %1.</source>
        <translation>创建文件夹%1失败。</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>Not all records could be read.</source>
        <translation>部分记录读取失败。</translation>
    </message>
</context>
<context>
    <name>VehicleRecordPage</name>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比中报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>未比中报警</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>条/页</translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation>报警记录(*.csv)</translation>
    </message>
    <message>
        <source>Passing Records</source>
        <translation>过车记录</translation>
    </message>
    <message>
        <source>Passing Records(*.csv)</source>
        <translation>过车记录(*.csv)</translation>
    </message>
    <message>
        <source>Export LRP Alarms</source>
        <translation>导出车牌报警记录</translation>
    </message>
    <message>
        <source>Export Vehicle Pass-Thru Records</source>
        <translation>导出过车记录</translation>
    </message>
</context>
<context>
    <name>VehicleSelMemberDlg</name>
    <message>
        <source>Select Vehicle</source>
        <translation>选择车辆</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Up to %1 vehicles are allowed.</source>
        <translation>最多允许%1辆车。</translation>
    </message>
    <message>
        <source>The selected vehicle(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选车辆尚未加入布控列表，是否取消选择并继续当前操作？</translation>
    </message>
</context>
<context>
    <name>VehicleWipeInDlg</name>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation>选择车辆库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 is already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?</source>
        <translation>%1 已用于布控，分配操作将影响相关的布控任务。是否继续？</translation>
    </message>
    <message>
        <source>%1 are already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?</source>
        <translation>%1 已用于布控，分配操作将影响相关的布控任务。是否继续？</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>VideoCameraInfo</name>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>视频压缩</translation>
    </message>
    <message>
        <source>Packet Loss Rate</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Window %1</source>
        <translation>窗口 %1</translation>
    </message>
    <message>
        <source>%1fps</source>
        <translation>%1fps</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>%1kbps</source>
        <translation>%1kbps</translation>
    </message>
</context>
<context>
    <name>VideoLinkBall</name>
    <message>
        <source>Auto-Track</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation>拖动放大</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>联动</translation>
    </message>
</context>
<context>
    <name>VideoManager</name>
    <message>
        <source>Window%1</source>
        <translation>窗口%1</translation>
    </message>
</context>
<context>
    <name>VideoPlay</name>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation>抓图成功（%1）。</translation>
    </message>
    <message>
        <source>Failed to start local recording due to insufficient CPU resources.</source>
        <translation>CPU 资源不足，开始本地录像失败。</translation>
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation>中心录像已停止。</translation>
    </message>
    <message>
        <source>Central recording started.</source>
        <translation>中心录像已开始。</translation>
    </message>
    <message>
        <source>Instant playback failed.</source>
        <translation>即时回放失败。</translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Please stop it first.</source>
        <translation>语音对讲正在通道 %1 上使用，请先停止。</translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation>语音对讲正在通道 %1 上使用，是否立即停止？</translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation>广播正在使用中，是否立即停止？</translation>
    </message>
    <message>
        <source>Select Recording</source>
        <translation>选择录像</translation>
    </message>
    <message>
        <source>video file(*.ts *.mp4)</source>
        <translation>视频文件(*.ts *.mp4)</translation>
    </message>
    <message>
        <source>Only .ts and .mp4 recordings can be played: %1</source>
        <translation>只能播放 .ts 和 .mp4 录像：%1</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>无视频</translation>
    </message>
    <message>
        <source>Window%1</source>
        <translation>窗口%1</translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation>指定时间内没有录像。</translation>
    </message>
    <message>
        <source>Switched to main stream successfully.</source>
        <translation>已成功切换到主码流。</translation>
    </message>
    <message>
        <source>Switched to sub stream successfully.</source>
        <translation>已成功切换到子码流。</translation>
    </message>
    <message>
        <source>Switched to third stream successfully.</source>
        <translation>已成功切换到第三码流。</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>内存不足。</translation>
    </message>
</context>
<context>
    <name>VideoPlayCtrl</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation>开始本地录像</translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation>鱼眼控制</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation>开启电子放大</translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation>开始剪辑</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation>停止即时回放</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Video Setting</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation>跟踪模式</translation>
    </message>
    <message>
        <source>Auto-Track</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>联动</translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation>拖动放大</translation>
    </message>
    <message>
        <source>Auto-Track </source>
        <translation>自动跟踪 </translation>
    </message>
</context>
<context>
    <name>VideoPlayStatus</name>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VideoPlayStatusBean</name>
    <message>
        <source>Stop Local Recording</source>
        <translation>停止本地录像</translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation>开始本地录像</translation>
    </message>
    <message>
        <source>Disable Digital Zoom</source>
        <translation>关闭电子放大</translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation>开启电子放大</translation>
    </message>
    <message>
        <source>Disable Tracking Mode</source>
        <translation>关闭跟踪模式</translation>
    </message>
    <message>
        <source>Enable Tracking Mode</source>
        <translation>开启跟踪模式</translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation>停止剪辑</translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation>开始剪辑</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Stop Two-way Audio</source>
        <translation>停止语音对讲</translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation>开始语音对讲</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackMgr</name>
    <message>
        <source>Failed to get playing time.</source>
        <translation>获取播放时间失败。</translation>
    </message>
    <message>
        <source>Invalid parameters.</source>
        <translation>参数无效。</translation>
    </message>
</context>
<context>
    <name>VideoPtz</name>
    <message>
        <source>Focus +</source>
        <translation>聚焦 +</translation>
    </message>
    <message>
        <source>Focus -</source>
        <translation>聚焦 -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>变倍 +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>变倍 -</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D 定位</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Auto Guard</source>
        <translation>自动守望</translation>
    </message>
    <message>
        <source>Edit Preset Patrol</source>
        <translation>编辑预置点巡航</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation>开始巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Record Patrol</source>
        <translation>录制巡航</translation>
    </message>
    <message>
        <source>Finish Recording</source>
        <translation>结束录制</translation>
    </message>
    <message>
        <source>Add Patrol</source>
        <translation>添加巡航</translation>
    </message>
    <message>
        <source>Delete Patrol Route</source>
        <translation>删除巡航路径</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Light Off</source>
        <translation>关闭灯光</translation>
    </message>
    <message>
        <source>Light On</source>
        <translation>打开灯光</translation>
    </message>
    <message>
        <source>Wiper Off</source>
        <translation>关闭雨刷</translation>
    </message>
    <message>
        <source>Wiper On</source>
        <translation>打开雨刷</translation>
    </message>
    <message>
        <source>IR Off</source>
        <translation>关闭红外</translation>
    </message>
    <message>
        <source>IR On</source>
        <translation>打开红外</translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation>关闭加热</translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation>打开加热</translation>
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation>关闭除雪</translation>
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation>打开除雪</translation>
    </message>
    <message>
        <source>Please select a preset.</source>
        <translation>请选择预置点。</translation>
    </message>
    <message>
        <source>Preset added successfully.</source>
        <translation>预置点添加成功。</translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation>录制巡航</translation>
    </message>
    <message>
        <source>Please select a valid patrol route.</source>
        <translation>请选择有效的巡航路径。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Patrol route recorded successfully.</source>
        <translation>巡航路径录制成功。</translation>
    </message>
    <message>
        <source>The patrol route number should not be greater than %1.</source>
        <translation>巡航路径编号不能大于 %1。</translation>
    </message>
</context>
<context>
    <name>VideoVolume</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation>关闭麦克风</translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation>打开麦克风</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>打开声音</translation>
    </message>
</context>
<context>
    <name>ViewConfigDlg</name>
    <message>
        <source>View Info</source>
        <translation>视图信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
    <message>
        <source>At least one camera does not support any stream types. Please check camera settings.</source>
        <translation>至少有一台摄像机不支持任何码流类型，请检查摄像机设置。</translation>
    </message>
    <message>
        <source>Please enter the view name.</source>
        <translation>请输入视图名称。</translation>
    </message>
</context>
<context>
    <name>ViewConfigForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation>删除所选项可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>ViewConfigPane</name>
    <message>
        <source>Sequence: %1</source>
        <translation>轮巡：%1</translation>
    </message>
    <message>
        <source>Live: %1</source>
        <translation>预览：%1</translation>
    </message>
</context>
<context>
    <name>ViewCustomLayWidget</name>
    <message>
        <source>Please select windows that are not combined.</source>
        <translation>请选择未合并的窗口。</translation>
    </message>
</context>
<context>
    <name>ViewCustomLayoutdlg</name>
    <message>
        <source>Custom Layout</source>
        <translation>自定义布局</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>1 to 8</source>
        <translation>1 到 8</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Note: Drag your mouse to select.</source>
        <translation>注意：拖动鼠标进行选择。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation>删除所选项可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>ViewLayout</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
</context>
<context>
    <name>ViewPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Edit View Name</source>
        <translation>编辑视图名称</translation>
    </message>
    <message>
        <source>View modified successfully.</source>
        <translation>视图修改成功。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>ViewPlanPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Failed to start view sequence.</source>
        <translation>启动视图轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to stop view sequence.</source>
        <translation>停止视图轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to pause view sequence.</source>
        <translation>暂停视图轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to resume view sequence.</source>
        <translation>恢复视图轮巡失败。</translation>
    </message>
    <message>
        <source>View sequence is already started.</source>
        <translation>视图轮巡已启动。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>No more view sequence plans allowed.</source>
        <translation>视图轮巡计划数量已达上限。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>ViewSaveDlg</name>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>保存（%1）</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
<context>
    <name>VisitorRecordExportThread</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation>被访人</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
</context>
<context>
    <name>VoAlarmConfigForm</name>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Camera Alarm</source>
        <translation>摄像机报警</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device Alarm</source>
        <translation>设备报警</translation>
    </message>
    <message>
        <source>Alarm Plan</source>
        <translation>报警预案</translation>
    </message>
</context>
<context>
    <name>WallAddWallBtn</name>
    <message>
        <source>Edit Operator</source>
        <translation>编辑坐席</translation>
    </message>
    <message>
        <source>Edit TV Wall</source>
        <translation>编辑电视墙</translation>
    </message>
    <message>
        <source>Delete Operator</source>
        <translation>删除坐席</translation>
    </message>
    <message>
        <source>Delete TV Wall</source>
        <translation>删除电视墙</translation>
    </message>
    <message>
        <source>Deleting the operator will affect existing services. Continue?</source>
        <translation>删除坐席将影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>Deleting the video wall may affect existing services. Continue?</source>
        <translation>删除电视墙可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>WallArea</name>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
</context>
<context>
    <name>WallAudioInfo</name>
    <message>
        <source>Audio Management</source>
        <translation>音频管理</translation>
    </message>
    <message>
        <source>Audio Channel</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>无输出</translation>
    </message>
</context>
<context>
    <name>WallAudioVolume</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>打开声音</translation>
    </message>
</context>
<context>
    <name>WallBaseMapPane</name>
    <message>
        <source>Failed to load the image.</source>
        <translation>加载图片失败。</translation>
    </message>
</context>
<context>
    <name>WallCfgBaseInfo</name>
    <message>
        <source>Please input a multiple of %1</source>
        <translation>请输入 %1 的倍数</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Configure Resolution</source>
        <translation>配置分辨率</translation>
    </message>
    <message>
        <source>Input Resolution Type</source>
        <translation>输入分辨率类型</translation>
    </message>
    <message>
        <source>Input Resolution   </source>
        <translation>输入分辨率   </translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Advanced Parameters</source>
        <translation>高级参数</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Horizontal Effective Pixels</source>
        <translation>水平有效像素</translation>
    </message>
    <message>
        <source>Vertical Effective Pixels</source>
        <translation>垂直有效像素</translation>
    </message>
    <message>
        <source>Total Horizontal Pixels</source>
        <translation>水平总像素</translation>
    </message>
    <message>
        <source>Total Vertical Pixels</source>
        <translation>垂直总像素</translation>
    </message>
    <message>
        <source>Horizontally Sync Width</source>
        <translation>水平同步宽度</translation>
    </message>
    <message>
        <source>Vertically Sync Width</source>
        <translation>垂直同步宽度</translation>
    </message>
    <message>
        <source>Horizontally Sync Front Porch</source>
        <translation>水平同步前沿</translation>
    </message>
    <message>
        <source>Vertically Sync Front Porch</source>
        <translation>垂直同步前沿</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to get advanced parameters.</source>
        <translation>获取高级参数失败。</translation>
    </message>
    <message>
        <source>Resolution cannot be divided by 4.</source>
        <translation>分辨率不能被 4 整除。</translation>
    </message>
    <message>
        <source>Resolution cannot be empty.</source>
        <translation>分辨率不能为空。</translation>
    </message>
    <message>
        <source>Resolution exceeds the maximum resolution limit.</source>
        <translation>分辨率超过最大分辨率限制。</translation>
    </message>
    <message>
        <source>Advanced Param cannot be empty.</source>
        <translation>高级参数不能为空。</translation>
    </message>
    <message>
        <source>The calculation result must meet the following condition:
Total Horizontal Pixels * Total Vertical Pixels * Refresh Rate &gt; 25 MHz</source>
        <translation>计算结果须满足以下条件：
水平总像素 * 垂直总像素 * 刷新率 &gt; 25 MHz</translation>
    </message>
    <message>
        <source>The calculation result must meet the following condition:
Horizontally Sync Front Porch + Horizontally Sync Width + Horizontal Effective Pixels &lt; Total Horizontal Pixels</source>
        <translation>计算结果须满足以下条件：
水平同步前沿 + 水平同步宽度 + 水平有效像素 &lt; 水平总像素</translation>
    </message>
    <message>
        <source>The calculation result must meet the following condition: 
Vertically Sync Front Porch + Vertically Sync Width + Vertical Effective Pixels &lt; Total Vertical Pixels</source>
        <translation>计算结果须满足以下条件：
垂直同步前沿 + 垂直同步宽度 + 垂直有效像素 &lt; 垂直总像素</translation>
    </message>
    <message>
        <source>Setting input resolution failed.</source>
        <translation>设置输入分辨率失败。</translation>
    </message>
    <message>
        <source>Enter a number from 1, of at most %1 digits.</source>
        <translation>请输入从1起、不超过%1位的数字。</translation>
    </message>
</context>
<context>
    <name>WallCfgPane</name>
    <message>
        <source>Please bind adjacent windows first.</source>
        <translation>请先绑定相邻的窗口。</translation>
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation>请选择分辨率。</translation>
    </message>
    <message>
        <source>This channel has been bound to a screen.</source>
        <translation>该通道已绑定到屏幕。</translation>
    </message>
    <message>
        <source>Not Bound</source>
        <translation>未绑定</translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation>通道离线</translation>
    </message>
</context>
<context>
    <name>WallChannelPanel</name>
    <message>
        <source>Edit Channel Name</source>
        <translation>编辑通道名称</translation>
    </message>
    <message>
        <source>Configure Resolution</source>
        <translation>配置分辨率</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>HDMI audio</source>
        <translation>HDMI 音频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Channel Info</source>
        <translation>通道信息</translation>
    </message>
</context>
<context>
    <name>WallChnPanel</name>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>在屏幕上播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
</context>
<context>
    <name>WallConfigDlg</name>
    <message>
        <source>Video Wall  Info</source>
        <translation>电视墙信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Samll Pixel Pitch LED</source>
        <translation>小间距 LED</translation>
    </message>
    <message>
        <source>LED Wall</source>
        <translation>LED 墙</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>分辨率 </translation>
    </message>
    <message>
        <source>Auto-Bind Output Channel</source>
        <translation>自动绑定输出通道</translation>
    </message>
    <message>
        <source>Output Locating</source>
        <translation>输出定位</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>When enabled, you can view the output channel name on the screen for easier configuration.</source>
        <translation>启用后，可在屏幕上查看输出通道名称，便于配置。</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>输出通道</translation>
    </message>
    <message>
        <source>background-color:black</source>
        <translation>background-color:black</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Operator Info</source>
        <translation>坐席信息</translation>
    </message>
    <message>
        <source>Operator Name</source>
        <translation>坐席名称</translation>
    </message>
    <message>
        <source>Operator Wall </source>
        <translation>坐席墙 </translation>
    </message>
    <message>
        <source>Video Wall </source>
        <translation>电视墙 </translation>
    </message>
    <message>
        <source>default group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation>请选择分辨率。</translation>
    </message>
    <message>
        <source>The current  TV Wall specifications is empty.</source>
        <translation>当前电视墙规格为空。</translation>
    </message>
    <message>
        <source>Please enter the video wall name.</source>
        <translation>请输入电视墙名称。</translation>
    </message>
    <message>
        <source>Please bind decoding channel(s).</source>
        <translation>请绑定解码通道。</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Changing the resolution will unbind channels that do not support the resolution. Continue?</source>
        <translation>更改分辨率将解绑不支持该分辨率的通道，是否继续？</translation>
    </message>
    <message>
        <source>Configuration Failed.</source>
        <translation>配置失败。</translation>
    </message>
    <message>
        <source>The decoder has %1 free outputs: the size is now %2 X %3.</source>
        <translation>该解码器有%1个空闲输出：尺寸已改为%2 X %3。</translation>
    </message>
    <message>
        <source>The decoder has no free output.</source>
        <translation>该解码器没有空闲输出。</translation>
    </message>
    <message>
        <source>The decoder has no free output: the size is now %1 X %2.</source>
        <translation>该解码器没有空闲输出：尺寸已改为%1 X %2。</translation>
    </message>
</context>
<context>
    <name>WallConfigForm</name>
    <message>
        <source>No video wall to control.</source>
        <translation>没有可控制的电视墙。</translation>
    </message>
</context>
<context>
    <name>WallContral</name>
    <message>
        <source>RSKANGGUAN</source>
        <translation>RSKANGGUAN</translation>
    </message>
    <message>
        <source>SBL</source>
        <translation>SBL</translation>
    </message>
    <message>
        <source>YHANS</source>
        <translation>YHANS</translation>
    </message>
    <message>
        <source>FLOWVIA</source>
        <translation>FLOWVIA</translation>
    </message>
    <message>
        <source>KINGWINGTAT</source>
        <translation>KINGWINGTAT</translation>
    </message>
    <message>
        <source>SUNVIEW</source>
        <translation>SUNVIEW</translation>
    </message>
    <message>
        <source>XKCQ</source>
        <translation>XKCQ</translation>
    </message>
    <message>
        <source>HIKVISION</source>
        <translation>HIKVISION</translation>
    </message>
    <message>
        <source>DAHUA</source>
        <translation>DAHUA</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LG</translation>
    </message>
    <message>
        <source>DAHUAFS</source>
        <translation>DAHUAFS</translation>
    </message>
    <message>
        <source>Customize1</source>
        <translation>自定义1</translation>
    </message>
    <message>
        <source>Customize2</source>
        <translation>自定义2</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>参数配置</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Turn On/Off Screen</source>
        <translation>开/关屏</translation>
    </message>
    <message>
        <source>Turn On Screen</source>
        <translation>开屏</translation>
    </message>
    <message>
        <source>Turn Off Screen</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>Turn Off Screen Automatically</source>
        <translation>自动关屏</translation>
    </message>
    <message>
        <source>Turn Off In</source>
        <translation>延时关屏</translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Turn On/Off Screen Automatically</source>
        <translation>自动开/关屏</translation>
    </message>
    <message>
        <source>Turn On At</source>
        <translation>开屏时间</translation>
    </message>
    <message>
        <source>Turn Off At</source>
        <translation>关屏时间</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Configure Time</source>
        <translation>配置时间</translation>
    </message>
    <message>
        <source>The turn on/off times must be different.</source>
        <translation>开屏时间和关屏时间不能相同。</translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation>操作成功。</translation>
    </message>
    <message>
        <source>Cancel(%1 minutes to turn off the screen)</source>
        <translation>取消（%1 分钟后关屏）</translation>
    </message>
    <message>
        <source>Please set a timer to turn off the screen.</source>
        <translation>请设置关屏定时。</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>WallCtrlLed</name>
    <message>
        <source>Virtual LED</source>
        <translation>虚拟 LED</translation>
    </message>
    <message>
        <source>Add Virtual LED</source>
        <translation>添加虚拟 LED</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>WallCtrlMap</name>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>请选择图片。</translation>
    </message>
    <message>
        <source>Delete the background image &quot;%1&quot;?</source>
        <translation>是否删除背景图片“%1”？</translation>
    </message>
</context>
<context>
    <name>WallCtrlPanel</name>
    <message>
        <source>Save Scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>Audio Management</source>
        <translation>音频管理</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>开窗</translation>
    </message>
    <message>
        <source>Open Window by Coordinates</source>
        <translation>按坐标开窗</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Splice Screens</source>
        <translation>屏幕拼接</translation>
    </message>
    <message>
        <source>Enable Back Display</source>
        <translation>开启回显</translation>
    </message>
    <message>
        <source>Disable Back Display</source>
        <translation>关闭回显</translation>
    </message>
    <message>
        <source>Show Win Code </source>
        <translation>显示窗口号 </translation>
    </message>
    <message>
        <source>Enable All LEDs</source>
        <translation>启用所有 LED</translation>
    </message>
    <message>
        <source>Disable All LEDs</source>
        <translation>禁用所有 LED</translation>
    </message>
    <message>
        <source>Lock All Windows</source>
        <translation>锁定所有窗口</translation>
    </message>
    <message>
        <source>Unlock All Windows</source>
        <translation>解锁所有窗口</translation>
    </message>
    <message>
        <source>Start All Decoding</source>
        <translation>全部开始解码</translation>
    </message>
    <message>
        <source>Stop All Decoding</source>
        <translation>全部停止解码</translation>
    </message>
    <message>
        <source>Renumber Windows</source>
        <translation>窗口重新编号</translation>
    </message>
    <message>
        <source>A key recovery</source>
        <translation>一键恢复</translation>
    </message>
    <message>
        <source>enlarge</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>narrow</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Virtual LED</source>
        <translation>虚拟 LED</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Delete All LEDs</source>
        <translation>删除所有 LED</translation>
    </message>
</context>
<context>
    <name>WallCtrlScenePlan</name>
    <message>
        <source>Current Plan:</source>
        <translation>当前计划：</translation>
    </message>
    <message>
        <source>Sequence By:</source>
        <translation>轮巡方式：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>当前场景：</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>24H Plan</source>
        <translation>24 小时计划</translation>
    </message>
</context>
<context>
    <name>WallCtrlWindow</name>
    <message>
        <source>More Layout</source>
        <translation>更多布局</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
</context>
<context>
    <name>WallCustomFmt</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Please enter an even number</source>
        <translation>请输入偶数</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Advanced Parameters</source>
        <translation>高级参数</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Horizontal Effective Pixels</source>
        <translation>水平有效像素</translation>
    </message>
    <message>
        <source>Vertical Effective Pixels</source>
        <translation>垂直有效像素</translation>
    </message>
    <message>
        <source>Total Horizontal Pixels</source>
        <translation>水平总像素</translation>
    </message>
    <message>
        <source>Total Vertical Pixels</source>
        <translation>垂直总像素</translation>
    </message>
    <message>
        <source>Horizontally Sync Width</source>
        <translation>水平同步宽度</translation>
    </message>
    <message>
        <source>Vertically Sync Width</source>
        <translation>垂直同步宽度</translation>
    </message>
    <message>
        <source>Horizontally Sync Front Porch</source>
        <translation>水平同步前沿</translation>
    </message>
    <message>
        <source>Vertically Sync Front Porch</source>
        <translation>垂直同步前沿</translation>
    </message>
    <message>
        <source>Horizontally Sync Polarity</source>
        <translation>水平同步极性</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Vertically Sync Polarity</source>
        <translation>垂直同步极性</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Resolution cannot be divided by 4.</source>
        <translation>分辨率不能被 4 整除。</translation>
    </message>
    <message>
        <source>Resolution cannot be empty.</source>
        <translation>分辨率不能为空。</translation>
    </message>
    <message>
        <source>Resolution exceeds the maximum bandwidth limit.</source>
        <translation>分辨率超过最大带宽限制。</translation>
    </message>
    <message>
        <source>Resolution exceeds the maximum resolution limit.</source>
        <translation>分辨率超过最大分辨率限制。</translation>
    </message>
    <message>
        <source>Advanced Param cannot be empty.</source>
        <translation>高级参数不能为空。</translation>
    </message>
    <message>
        <source>The calculation result must meet the following condition: </source>
        <translation>计算结果须满足以下条件： </translation>
    </message>
    <message>
        <source> 25 MHz &lt; Total Horizontal Pixels * Total Vertical Pixels * Refresh Rate &lt; 165 MHz</source>
        <translation> 25 MHz &lt; 水平总像素 * 垂直总像素 * 刷新率 &lt; 165 MHz</translation>
    </message>
    <message>
        <source> Horizontally Sync Front Porch + Horizontally Sync Width + Horizontal Effective Pixels &lt; Total Horizontal Pixels</source>
        <translation> 水平同步前沿 + 水平同步宽度 + 水平有效像素 &lt; 水平总像素</translation>
    </message>
    <message>
        <source> Vertically Sync Front Porch + Vertically Sync Width + Vertical Effective Pixels &lt; Total Vertical Pixels</source>
        <translation> 垂直同步前沿 + 垂直同步宽度 + 垂直有效像素 &lt; 垂直总像素</translation>
    </message>
</context>
<context>
    <name>WallCustomMenu</name>
    <message>
        <source>Check All </source>
        <translation>全选 </translation>
    </message>
</context>
<context>
    <name>WallInfo</name>
    <message>
        <source>Small Pixel Pitch LED</source>
        <translation>小间距 LED</translation>
    </message>
    <message>
        <source> * Set the LED width and height and apply it to all the screens </source>
        <translation> * 设置 LED 宽度和高度并应用到所有屏幕 </translation>
    </message>
    <message>
        <source>LED Width</source>
        <translation>LED 宽度</translation>
    </message>
    <message>
        <source>LED Height</source>
        <translation>LED 高度</translation>
    </message>
    <message>
        <source>Apply To All</source>
        <translation>应用到全部</translation>
    </message>
    <message>
        <source>* Double-click the white area to change the screen resolution</source>
        <translation>* 双击白色区域可更改屏幕分辨率</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter an even number.</source>
        <translation>请输入偶数。</translation>
    </message>
</context>
<context>
    <name>WallLayout</name>
    <message>
        <source>Unbind All</source>
        <translation>全部解绑</translation>
    </message>
    <message>
        <source>Bind All</source>
        <translation>全部绑定</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Unsplice</source>
        <translation>取消拼接</translation>
    </message>
</context>
<context>
    <name>WallLedInfo</name>
    <message>
        <source>LED Configuration</source>
        <translation>LED 配置</translation>
    </message>
    <message>
        <source>LED Type</source>
        <translation>LED 类型</translation>
    </message>
    <message>
        <source>X Coordinate(px)</source>
        <translation>X 坐标(px)</translation>
    </message>
    <message>
        <source>Width(px)</source>
        <translation>宽度(px)</translation>
    </message>
    <message>
        <source>Y Coordinate(px)</source>
        <translation>Y 坐标(px)</translation>
    </message>
    <message>
        <source>Height(px)</source>
        <translation>高度(px)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>上午/下午</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>显示样式</translation>
    </message>
    <message>
        <source>Single Row</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Multiple Rows</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Font Spacing</source>
        <translation>字间距</translation>
    </message>
    <message>
        <source>Font Alignment</source>
        <translation>字体对齐</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Scrolling Speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>滚动方式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>From Right to Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>From Top to Bottom</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>From Bottom to Top</source>
        <translation>从下到上</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please enter an even number in the range of %1-%2</source>
        <translation>请输入 %1-%2 范围内的偶数</translation>
    </message>
    <message>
        <source>At least 1 character. Up to %1 characters and %2 lines.</source>
        <translation>至少 1 个字符，最多 %1 个字符、%2 行。</translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation>请完成设置。</translation>
    </message>
    <message>
        <source>The content cannot be empty.</source>
        <translation>内容不能为空。</translation>
    </message>
    <message>
        <source>No more static LEDs allowed.</source>
        <translation>静态 LED 数量已达上限。</translation>
    </message>
    <message>
        <source>No more scrolling LEDs allowed.</source>
        <translation>滚动 LED 数量已达上限。</translation>
    </message>
    <message>
        <source>This device does not support Time type LED.</source>
        <translation>该设备不支持时间类型的 LED。</translation>
    </message>
    <message>
        <source>No more Time type LEDs allowed.</source>
        <translation>时间类型 LED 数量已达上限。</translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation>宽度/高度超出范围。</translation>
    </message>
    <message>
        <source>The font spacing exceeds the largest spacing of the device (%1 px).</source>
        <translation>字间距超过设备的最大间距（%1 px）。</translation>
    </message>
</context>
<context>
    <name>WallLedPane</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>下午</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>上午</translation>
    </message>
</context>
<context>
    <name>WallMapInfo</name>
    <message>
        <source>Add Background Image</source>
        <translation>添加背景图片</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>图片名称</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to load the image.</source>
        <translation>加载图片失败。</translation>
    </message>
    <message>
        <source>Edit Background Image</source>
        <translation>编辑背景图片</translation>
    </message>
    <message>
        <source>JPEG Pictures (*.jpg)</source>
        <translation>JPEG 图片 (*.jpg)</translation>
    </message>
    <message>
        <source>BMP Pictures (*.bmp)</source>
        <translation>BMP 图片 (*.bmp)</translation>
    </message>
    <message>
        <source>Supported image format is null.</source>
        <translation>支持的图片格式为空。</translation>
    </message>
    <message>
        <source>Choose BaseMap</source>
        <translation>选择底图</translation>
    </message>
    <message>
        <source>The maximum image resolution is 7680*4320.</source>
        <translation>图片最大分辨率为 7680*4320。</translation>
    </message>
    <message>
        <source>The minimum image resolution is 720*576.</source>
        <translation>图片最小分辨率为 720*576。</translation>
    </message>
    <message>
        <source>Please enter the background image name.</source>
        <translation>请输入背景图片名称。</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>请选择图片。</translation>
    </message>
</context>
<context>
    <name>WallOperateForm</name>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation>请先开窗。</translation>
    </message>
    <message>
        <source>Please select at least one window.</source>
        <translation>请至少选择一个窗口。</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Hide Win Code</source>
        <translation>隐藏窗口号</translation>
    </message>
    <message>
        <source>Show Win Code</source>
        <translation>显示窗口号</translation>
    </message>
    <message>
        <source>No more video walls allowed.</source>
        <translation>电视墙数量已达上限。</translation>
    </message>
    <message>
        <source>No more decoding card video walls allowed.</source>
        <translation>解码卡电视墙数量已达上限。</translation>
    </message>
    <message>
        <source>Up to %1 video walls are allowed.</source>
        <translation>最多允许 %1 个电视墙。</translation>
    </message>
    <message>
        <source>When the video wall is modified, all current settings of the video wall will be lost. Click OK to continue, or click Cancel to return.</source>
        <translation>修改电视墙后，该电视墙当前的所有设置都将丢失。点击确定继续，或点击取消返回。</translation>
    </message>
</context>
<context>
    <name>WallPane</name>
    <message>
        <source>No channel in the sequence resource. Continue?</source>
        <translation>轮巡资源中没有通道，是否继续？</translation>
    </message>
    <message>
        <source>:NoSignal</source>
        <translation>:无信号</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Set Alarming Window</source>
        <translation>设为报警窗口</translation>
    </message>
    <message>
        <source>Cancel Alarming Window</source>
        <translation>取消报警窗口</translation>
    </message>
    <message>
        <source>Resume Previous Video</source>
        <translation>恢复之前的视频</translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation>窗口信息</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation>指定时间内没有录像。</translation>
    </message>
</context>
<context>
    <name>WallPaneLedStatus</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>WallPatrolProgress</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>WallQueryRecord</name>
    <message>
        <source>Search Recording</source>
        <translation>查询录像</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Playback Start Time</source>
        <translation>回放开始时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation>指定时间内没有录像。</translation>
    </message>
</context>
<context>
    <name>WallResModelEx</name>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>WallScene</name>
    <message>
        <source>The audio channel has been configured in %1, overwrite the configuration ?</source>
        <translation>该音频通道已在 %1 中配置，是否覆盖配置？</translation>
    </message>
    <message>
        <source>Not Bound</source>
        <translation>未绑定</translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation>通道离线</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Right-click and drag to create virtual LED</source>
        <translation>右键拖动可创建虚拟 LED</translation>
    </message>
    <message>
        <source>Right-click and drag to create BaseMap</source>
        <translation>右键拖动可创建底图</translation>
    </message>
    <message>
        <source>Right-click and drag to open a window</source>
        <translation>右键拖动可开窗</translation>
    </message>
    <message>
        <source>No more LEDs allowed.</source>
        <translation>LED 数量已达上限。</translation>
    </message>
    <message>
        <source>Cannot use virtual LED on areas not bound to a decoding channel.</source>
        <translation>未绑定解码通道的区域不能使用虚拟 LED。</translation>
    </message>
    <message>
        <source>Cannot overlap LEDs.</source>
        <translation>LED 不能重叠。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this virtual LED?</source>
        <translation>确定要删除该虚拟 LED 吗？</translation>
    </message>
    <message>
        <source>Window opening is not supported.</source>
        <translation>不支持开窗。</translation>
    </message>
    <message>
        <source>Overlapping windows is not supported.</source>
        <translation>不支持窗口重叠。</translation>
    </message>
    <message>
        <source>The number of windows exceeds the upper limit.</source>
        <translation>窗口数量超过上限。</translation>
    </message>
    <message>
        <source>Close all windows on this wall?</source>
        <translation>是否关闭该电视墙上的所有窗口？</translation>
    </message>
</context>
<context>
    <name>WallSceneEdit</name>
    <message>
        <source>Scene Info</source>
        <translation>场景信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pre-arranged Planning Info</source>
        <translation>预案信息</translation>
    </message>
    <message>
        <source>The Pre-arranged Planning name cannot be empty.</source>
        <translation>预案名称不能为空。</translation>
    </message>
    <message>
        <source>The scene name cannot be empty.</source>
        <translation>场景名称不能为空。</translation>
    </message>
    <message>
        <source>The Pre-arranged Planning name already exists.</source>
        <translation>该预案名称已存在。</translation>
    </message>
    <message>
        <source>The scene name already exists.</source>
        <translation>该场景名称已存在。</translation>
    </message>
</context>
<context>
    <name>WallScenePanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Please select a plan.</source>
        <translation>请选择计划。</translation>
    </message>
    <message>
        <source>Please select a scene.</source>
        <translation>请选择场景。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>WallScreen</name>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>(X1:%1,Y1:%2),(X2:%3,Y2:%4)</source>
        <translation>(X1:%1,Y1:%2),(X2:%3,Y2:%4)</translation>
    </message>
</context>
<context>
    <name>WallScreenInfo</name>
    <message>
        <source>Window Configuration</source>
        <translation>窗口配置</translation>
    </message>
    <message>
        <source>X Coordinate(px)</source>
        <translation>X 坐标(px)</translation>
    </message>
    <message>
        <source>Y Coordinate(px)</source>
        <translation>Y 坐标(px)</translation>
    </message>
    <message>
        <source>Width(px)</source>
        <translation>宽度(px)</translation>
    </message>
    <message>
        <source>Height(px)</source>
        <translation>高度(px)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation>请完成设置。</translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation>宽度/高度超出范围。</translation>
    </message>
</context>
<context>
    <name>WallSelect</name>
    <message>
        <source>Play To Video Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>在屏幕上播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation>请选择已绑定解码通道的窗口。</translation>
    </message>
</context>
<context>
    <name>WallSelectDlg</name>
    <message>
        <source>Select Video Wall</source>
        <translation>选择电视墙</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation>请选择已绑定解码通道的窗口。</translation>
    </message>
</context>
<context>
    <name>WallSplitDlg</name>
    <message>
        <source>Splice Screens</source>
        <translation>屏幕拼接</translation>
    </message>
    <message>
        <source>Note: Press Ctrl or drag your mouse to select.</source>
        <translation>注意：按住 Ctrl 或拖动鼠标进行选择。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WallSwitchScreen</name>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Configure Time</source>
        <translation>配置时间</translation>
    </message>
    <message>
        <source>Screen On/Off Time</source>
        <translation>开关屏时间</translation>
    </message>
    <message>
        <source>Turn On At</source>
        <translation>开屏时间</translation>
    </message>
    <message>
        <source>Turn Off At</source>
        <translation>关屏时间</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please configure holidays on the device&apos;s Web interface.</source>
        <translation>请在设备的 Web 界面配置假日。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The turn on/off times must be different.</source>
        <translation>开屏时间和关屏时间不能相同。</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>WallTableModel</name>
    <message>
        <source> %3 Row 
 %4 Column 
  RowHeight:%1 
 ColumnWidth:%2 
</source>
        <translation> %3 行 
 %4 列 
  行高：%1 
 列宽：%2 
</translation>
    </message>
    <message>
        <source>Please enter an even number.</source>
        <translation>请输入偶数。</translation>
    </message>
</context>
<context>
    <name>WallTkPtz</name>
    <message>
        <source>Focus +</source>
        <translation>聚焦 +</translation>
    </message>
    <message>
        <source>Focus -</source>
        <translation>聚焦 -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>变倍 +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>变倍 -</translation>
    </message>
    <message>
        <source>Light On</source>
        <translation>打开灯光</translation>
    </message>
    <message>
        <source>Light Off</source>
        <translation>关闭灯光</translation>
    </message>
    <message>
        <source>Wiper On</source>
        <translation>打开雨刷</translation>
    </message>
    <message>
        <source>Wiper Off</source>
        <translation>关闭雨刷</translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation>打开加热</translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation>关闭加热</translation>
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation>打开除雪</translation>
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation>关闭除雪</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
</context>
<context>
    <name>WallVideoWall</name>
    <message>
        <source>Save Scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>This scene name is already in use. Overwrite the scene?</source>
        <translation>该场景名称已被使用，是否覆盖该场景？</translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation>场景数量已达上限。</translation>
    </message>
</context>
<context>
    <name>WallWinCode</name>
    <message>
        <source>Hide Win Code</source>
        <translation>隐藏窗口号</translation>
    </message>
    <message>
        <source>Show Win Code</source>
        <translation>显示窗口号</translation>
    </message>
</context>
<context>
    <name>WallWnd</name>
    <message>
        <source>Please select one screen.</source>
        <translation>请选择一个屏幕。</translation>
    </message>
    <message>
        <source>Please bind adjacent windows first.</source>
        <translation>请先绑定相邻的窗口。</translation>
    </message>
    <message>
        <source>Please select screen which is not spliced.</source>
        <translation>请选择未拼接的屏幕。</translation>
    </message>
    <message>
        <source>Please select more than one screen to splice.</source>
        <translation>请选择多个屏幕进行拼接。</translation>
    </message>
    <message>
        <source>Please select screens bound to channels of same DC.</source>
        <translation>请选择绑定到同一解码卡通道的屏幕。</translation>
    </message>
    <message>
        <source>Please select matrix of screen to splice.</source>
        <translation>请选择矩形排列的屏幕进行拼接。</translation>
    </message>
</context>
<context>
    <name>WallWndInfo</name>
    <message>
        <source>Window Info</source>
        <translation>窗口信息</translation>
    </message>
    <message>
        <source>Win Code</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>Split ID</source>
        <translation>分割 ID</translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation>任务 ID</translation>
    </message>
    <message>
        <source>Stream Status</source>
        <translation>码流状态</translation>
    </message>
    <message>
        <source>Stream Source</source>
        <translation>码流来源</translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation>源端口</translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation>目的端口</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <source>Decoding Device</source>
        <translation>解码设备</translation>
    </message>
    <message>
        <source>Encoding Channel</source>
        <translation>编码通道</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Camera Packet Loss Rate</source>
        <translation>摄像机丢包率</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No Stream</source>
        <translation>无码流</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
    <message>
        <source>Establishing</source>
        <translation>正在建立</translation>
    </message>
    <message>
        <source>Reestablishing</source>
        <translation>正在重建</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Insufficient decoding capacity</source>
        <translation>解码能力不足</translation>
    </message>
</context>
<context>
    <name>WidgetTitle</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>sysConfig_Maintenance</name>
    <message>
        <source>Import Configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Configuration files imported successfully. The new configuration will take effect after your next login.</source>
        <translation>配置文件导入成功，新配置将在下次登录后生效。</translation>
    </message>
    <message>
        <source>Failed to import configuration files.</source>
        <translation>配置文件导入失败。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Configuration files exported successfully.</source>
        <translation>配置文件导出成功。</translation>
    </message>
    <message>
        <source>Failed to export configuration files.</source>
        <translation>配置文件导出失败。</translation>
    </message>
</context>
<context>
    <name>video_playmanualstatus</name>
    <message>
        <source>Central Recording</source>
        <translation>中心录像</translation>
    </message>
</context>
</TS>
